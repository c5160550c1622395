// The ids that cross the bridge to the host. They are plain integers on the way, and a host may know ids
// that are not listed here. Fields of a text are joined by "|" or ","; a flag is "1" or "0".
#pragma once

namespace kovra {

struct BridgeAction {
    enum : int {
        OpenLink = 1,
        SendMail = 2,     // recipient|subject|body|attachment
        MessageYesNo = 3, // [title|]message
        AlbumFolder = 5,  // album name -> its folder
        Message = 7,      // [title|]message
        SharePhoto = 8,   // app id|picture|text
        ShowBanner = 12,
        HideBanner = 13,
        SplashFinished = 14,
        Quit = 16, // a reply with this id ends the application
        AlbumFileAdded = 17,
        MailFooter = 18,
        ShowMoreGamesButton = 19,
        HideMoreGamesButton = 20,
        UpdateMoreGames = 21,
        CheckRating = 22,
        PromptRating = 23, // title,message,link,flag
        MoreGamesFolder = 24,
        MoreGamesDialog = 25,
        MessageThreeButtons = 27, // title|message|button[|button[|button]]
        FolderFiles = 28,         // folder|suffix -> names, each followed by "|"
        AwardDialog = 29,
        Camera = 30,
        ShowInterstitial = 31,
        BackPressed = 32,
        DeviceType = 33,
        AlbumSaveFinished = 34,
        IsBannerVisible = 36,
        TemporaryFolder = 40,
        PrepareFullScreenAd = 41,
        ShowFullScreenAd = 42,
        AnalyticsEvent = 43,
        StartRecording = 45,
        StopRecording = 46,
        PlayRecording = 47,
        StopPlayingRecording = 48,
        ClearNotifications = 49,
        AddNotification = 50, // message|seconds|repeat flag|sound
        IsBannerOnScreen = 57,
        ParentsDialog = 63, // app id|link
        IsNetworkAvailable = 64,
        StoreName = 78,
        IsMoreGamesEnabled = 79,
        SystemUptime = 80,
        MoreGamesClickReplies = 83,
        RateClickReplies = 86,
        MoreGamesEventReplies = 89,
        PlayVideo = 90,
        InterstitialParentControl = 97,
        BannerSize = 102,
        IsWifiAvailable = 104,
        SystemName = 106,
        AnalyticsDeviceType = 107,
        VerificationDialog = 108,
        LocalizedString = 114,
        ShowSignInButton = 115,
        HideSignInButton = 116,
        Vibrate = 117,
        IsInterstitialReady = 118,
        RegisterForNotifications = 123,
        ChannelName = 126,
        ImpactFeedback = 133,

        // These only ever come back from the host.
        NamedEvent = 56, // name,data
        MoreGamesShown = 68,
        MoreGamesClosed = 69,
        MoreGamesSelected = 70,
        ResumeSoundAfterOverlay = 76,
        PauseSound = 94,
        ResumeSound = 95,
        InterstitialStarted = 119,
        InterstitialClosed = 120,
        InterstitialFailed = 121,
        AdClicked = 122,
    };
};

// A reply with this value, whatever its action, only asks the game to give memory back.
inline constexpr int lowMemoryReply = 15;

} // namespace kovra
