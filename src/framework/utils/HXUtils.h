// The framework's static helpers: one class, whose code lies in one file per subject. Unless a section says
// otherwise they belong to the GL thread. Forms that change a text in place take it by pointer.
#pragma once

#include "engine/files/FileWriter.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace kovra {

class Action;
class Image;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
class Texture;
struct BezierPoint;
struct Transition;

// How often the viewport's origin is added to a design coordinate on its way to device pixels.
enum class HXAlignment { Origin = 0, None = 1, DoubleOrigin = 2 };

// Where an interstitial is asked for; the play button counts as the start-up.
enum class HXChartboostLocation { AfterSnapshot = 0, Startup = 1, Resume = 2, WorldMap = 3 };

enum class HXFileOrder { AsFound = 0, Ascending = 1, Reversed = 2 };

class HXUtils {
public:
    // Time and chance (HXUtilsTime.cpp).
    static std::int64_t millisecond();
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();
    // True at most once per name in any span of that many milliseconds; refused calls do not count.
    static bool canClick(const std::string& name, std::int64_t milliseconds);
    static void forgetClicks();
    static void randomize();
    // From 0 to |n| - 1; 0 when n is 0.
    static int randomInt(int n);

    // Texts (HXUtilsText.cpp); safe on any thread.
    static bool equals(const std::string& a, const std::string& b) { return a == b; }
    static bool startWith(const std::string& text, const std::string& prefix) {
        return text.starts_with(prefix);
    }
    static bool endWith(const std::string& text, const std::string& suffix) { return text.ends_with(suffix); }
    // The first occurrence only.
    [[nodiscard]] static std::string replace(std::string text, const std::string& from,
                                             const std::string& to);
    static bool replace(std::string* text, const std::string& from, const std::string& to);
    [[nodiscard]] static std::string replaceAll(std::string text, const std::string& from,
                                                const std::string& to);
    static void replaceAll(std::string* text, const std::string& from, const std::string& to);
    // Empty parts are dropped, except a leading one.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    static void split(const std::string& text, const std::string& separator,
                      std::vector<std::string>& appendTo);
    // Widths up to 9 pad with zeros, wider ones with blanks.
    [[nodiscard]] static std::string stringAddInt(const std::string& prefix, int value, int width = 1);
    static void stringAddInt(std::string* text, int value, int width = 1);
    static std::string createFileName(const std::string& prefix, int value, int width,
                                      const std::string& extension = ".png");
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int width);
    static std::vector<std::string> createFileList(const std::string& prefix, int count, int first,
                                                   int width);
    // Reads "{x,y}"; without a comma both stay as they are.
    static void parsePositionString(const std::string& text, float& x, float& y);
    static void parsePositionCString(const std::string& text, float& x, float& y) {
        parsePositionString(text, x, y);
    }
    static void parseIntString(const std::string& text, std::vector<int>& appendTo);
    // Reads "red|green|blue"; anything shorter is black.
    static Rgb parseColorString(const std::string& text);

    // Paths, files and folders (HXUtilsFiles.cpp).
    static bool fileExists(const std::string& path);
    static std::string getFilePath(const std::string& path);
    static std::string getFileName(const std::string& path);
    // "a/12.png" gives 12; a path without a folder or an extension gives -1.
    static int getFileNameNo(const std::string& path);
    // With the suffix "_": "a/b_on.png" becomes "a/b.png", and with the extra "off" "a/b_off.png".
    static std::string removeFileSuffix(const std::string& path, const std::string& suffix);
    static std::string addFileSuffix(const std::string& path, const std::string& suffix,
                                     const std::string& extra);
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, int number);
    // Ends in "/", and makes the levels that are missing.
    static std::string getWritableFolderPath(const std::string& folder = {});
    static std::string getCachesFolderPath(const std::string& folder = {}) {
        return getWritableFolderPath(folder);
    }
    static std::string getTemporaryFolderPath();
    // 0 on success.
    static int deleteFile(const std::string& path);
    // A source that cannot be read leaves the destination as it is.
    static bool copyFile(const std::string& source, const std::string& destination);
    // The order applies to the whole list, earlier entries included.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& appendTo,
                               const std::string& suffix = {}, HXFileOrder order = HXFileOrder::AsFound);

    // Nodes, scenes and particles (HXUtilsNodes.cpp).
    static bool isVisibleInParent(const Node* node);
    static Vec2 getNodeToWorldScale(const Node* node);
    static float getNodeToWorldRotation(const Node* node) { return getNodeToWorldRotationXY(node).x; }
    static Vec2 getNodeToWorldRotationXY(const Node* node);
    // Both look at the direct children first, then into each child's subtree.
    static Node* findChildByTag(const Node* node, int tag);
    static Node* findChildByNameStartWith(const Node* node, const std::string& prefix);
    // Both keep the node in place on screen; only the second allows for rotation.
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);
    static Rect calculateAABBInWorld(const Node* node);
    static Rect combineAABBInWorld(const Rect& rect, const Node* node);
    // The list ends at the first null.
    static Rect combineAABBInWorld(std::initializer_list<const Node*> nodes);
    static void showScene(Scene* scene, float fadeSeconds = 0);
    static void showScene(Scene* scene, const Transition& transition);
    // Null when the file cannot be loaded. The system is named after its file.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, int z = 0,
                                        bool autoRemove = true, bool atCenter = true, Vec2 position = {},
                                        float scale = 1, float rotation = 0);

    // Geometry and device pixels (HXUtilsGeometry.cpp).
    static Rect zoomRect(const Rect& rect, float factor);
    static constexpr float radianToDegree(float radians) { return radians * 57.29578f; }
    static constexpr float degreeToRadian(float degrees) { return degrees * 0.017453292f; }
    // The slope of the line through both, from -pi/2 to pi/2.
    static float twoPointRadian(Vec2 a, Vec2 b);
    // The direction from b to a, from 0 to a full turn; half a turn for equal points.
    static float twoPointRadianNormal(Vec2 a, Vec2 b);
    static float twoPointDegreeNormal(Vec2 a, Vec2 b) { return radianToDegree(twoPointRadianNormal(a, b)); }
    // The angle between two directions, from 0 to 180.
    static float subDegree(float a, float b);
    static int design2RuntimeX(int x, HXAlignment alignment = HXAlignment::Origin);
    static int design2RuntimeY(int y, HXAlignment alignment = HXAlignment::Origin);
    static int design2RuntimeW(int width);
    static int design2RuntimeH(int height);
    static float runtime2DesignW(int pixels);
    static float runtime2DesignH(int pixels);

    // Sound effects (sound/HXUtilsEffects.cpp). Files are registered under keys, by default their bare names;
    // of equal keys the first counts. Playing gives an audio id, or -1; stale ids are harmless.
    static void addEffect(const std::string& key, const std::string& path);
    static void addEffect(const std::string& path) { addEffect(getEffectKeyByFileName(path), path); }
    static void addEffectOnce(const std::string& path);
    static std::string getEffectKeyByFileName(const std::string& path);
    static int getEffectIndexByKey(const std::string& key);
    static std::string getEffectFileNameByKey(const std::string& key);
    static int playEffect(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectByIndex(int index, bool loop = false, float volume = 1);
    // These two pass over the mute switch, though not over the global volume that it may have lowered.
    static int playEffectForce(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectForceByIndex(int index, bool loop = false, float volume = 1);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    // "All" leaves out the music. A list in braces ends at a 0 after its first id, or at a null file.
    static void stopAllEffect();
    static void pauseAllEffect();
    static void resumeAllEffect();
    static void stopAllEffectExcept(std::vector<int> ids);
    static void stopAllEffectExcept(std::initializer_list<int> ids);
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);
    // Releasing frees a file's samples; clearing also forgets its key.
    static void releaseEffect(const std::string& file);
    static void releaseEffectByKey(const std::string& key);
    static void clearAllEffectExcept(const std::vector<std::string>& keepFiles);
    static void clearAllEffectExcept(std::initializer_list<const char*> keepFiles);
    static void clearAllEffect();
    static void clearEffect() { clearAllEffect(); }

    // Music, the mute switches and fades (sound/HXUtilsMusic.cpp). The file that is playing already goes on
    // as it is, at its old volume.
    static int playBackgroundMusic(const std::string& file, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static int getBackgroundMusicId();
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    // The first pair silences everything and lets it run on; the second holds it.
    static void pauseGameSound();
    static void resumeGameSound();
    static void pauseSound3x();
    static void resumeSound();
    // Both return the key that breaks the fade off.
    static std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay = 0,
                                             bool stopAtEnd = false, std::function<void()> callback = {});
    static std::string stopEffectFadeOut(int id, float duration, float delay = 0,
                                         std::function<void()> callback = {});
    static void breakEffectVolumeFade(const std::string& key);
    // As at launch: silent, no effect registered, the switches still to be read from the store.
    static void resetSound();

    // The bridge to the host (bridge/HXUtilsBridge.cpp). Action ids are those of BridgeAction.
    using ActionCallback = std::function<void(int value, const std::string& text)>;
    static void start();
    static void onAppResume(bool) {}
    static bool isFirstRunAfterInstall();
    static bool isInstallRun();
    static void callaction_void(int action, const std::string& text = {});
    // The callback replaces the one stored before, and stays stored after it has run.
    static void callaction_void_callback(int action, int value, const std::string& text,
                                         ActionCallback callback);
    static std::string callaction_retstr(int action, const std::string& text = {});
    static void clearActionCallback();
    static int getLastActionCallbackType();
    // Where the host's replies come in, on the GL thread.
    static void cppcallback(int value, const std::string& text, int action);
    // True when the framework dealt with the reply itself, so that the stored callback does not get it.
    static bool handleActionCallback(int action, const std::string& text);
    static void delayExecute(float delay, std::function<void(float)> callback);
    static void delayExecute(float delay, std::function<void()> callback);

    // Banners, interstitials, more games and rating (bridge/HXUtilsAds.cpp). Places are in design points;
    // negative ones are codes for the host.
    static void showAds(const std::string& adUnitId, char code, int x, int y, int w, int h,
                        HXAlignment alignment, Vec2 size);
    static void hideAds();
    static int getAdsLastPosY();
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static Size getAdsSize(char code);
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();
    static void prepareAdsFullScreen(const std::string& text);
    static void showAdsFullScreen();
    static void setChartboostParentControlEnabled();
    static bool isInterstitialReady(HXChartboostLocation location);
    static void showChartboost(HXChartboostLocation location);
    // Shows an interstitial at every n-th call, from whatever location, or at once when forced.
    static void showChartboost(int n, bool force1, bool force2, HXChartboostLocation location);
    static void showChartboostOnAppStartup(bool skip, bool force1, bool force2, int n);
    static void showChartboostOnAppResume(bool force1, bool force2, int n);
    static void showChartboostOnPlayButton(bool ignored, bool force1, bool force2, int n);
    static void showMoreGameButton(int x, int y, int w, int h, const std::string& appId,
                                   const std::string& link, HXAlignment alignment, char code);
    static void hideMoreGameButton();
    static void setMoreGameFolder(const std::string& folder);
    static void showMoreGameDialog(const std::string& appId, const std::string& link);
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();
    static bool isMoreGameEnabled();
    static void updateMoreGameData(const std::string& text, bool flag, const std::string& appId);
    static void callRating(bool prompt, const std::string& title, const std::string& message,
                           const std::string& storeLink, bool flag);
    static void checkRatingOnStartup(const std::string& title, const std::string& message,
                                     const std::string& storeLink, bool flag);
    static void firstTimeRating(const std::string& title, const std::string& message,
                                const std::string& storeLink);
    static void promptForRating(const std::string& title, const std::string& message,
                                const std::string& storeLink, bool flag);
    static void setRateClickCallbackEnabled(bool enabled);

    // Message boxes, notifications, sharing and media (bridge/HXUtilsServices.cpp). An empty text is an
    // absent one.
    static void showMessage(const std::string& message);
    static void showMessage(const std::string& title, const std::string& message);
    static void showMessageYesNo(const std::string& message, int value, ActionCallback callback);
    static void showMessageYesNo(const std::string& title, const std::string& message, int value,
                                 ActionCallback callback);
    static void showMessage3Button(const std::string& text, int value, ActionCallback callback);
    static void showMessage3Button(const std::string& title, const std::string& message,
                                   const std::string& button1, const std::string& button2,
                                   const std::string& button3, int value, ActionCallback callback);
    static void showAwardDialog(const std::string& a, const std::string& b);
    static void showForParentDialog(const std::string& appId, const std::string& parentsLink);
    static void showVerificationDialog(int n);
    static void clearAllLocalNotifications();
    static void addLocalNotification(const std::string& message, float seconds, bool repeat,
                                     const std::string& sound = {});
    static void openURL(const std::string& link);
    static void openPellomar(const std::string& link = {});
    static void sendEMail(const std::string& to, const std::string& subject, const std::string& body,
                          const std::string& attachment);
    static void sharePhoto(const std::string& imagePath, const std::string& text,
                           const std::string& socialAppId);
    static void facebookUploadPhoto(const std::string& imagePath, const std::string& text,
                                    const std::string& socialAppId);
    static void richSharePhoto(const std::string& imagePath, const std::string& text, const std::string& = {},
                               const std::string& = {});
    static void showARCamera(int value, const std::string& text, bool f1, bool f2, bool f3, bool f4,
                             ActionCallback callback, bool f5, const std::string& extra);
    static void selectPhotoFromDeviceAlbum(int value, ActionCallback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int value, ActionCallback callback, bool flag);
    static void talkingStartRecord(float a, float b, float c, bool flag, float d, int value,
                                   ActionCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float x, int value, ActionCallback callback);
    static void talkingStopPlaying(bool flag);
    static void playVideo(const std::string& file, ActionCallback callback, const std::string& text,
                          const Rect& r1, const Rect& r2);
    static void playVibrateEffect();
    static void playUIImpactFeedback(int n);
    static void umengEvent(const std::string& name, const std::vector<std::string>& arguments = {});
    static void umengEvent0(const std::string& name);
    static void umengEvent1(const std::string& name, const std::string& argument);

    // Questions about the device, the network and the build (bridge/HXUtilsDevice.cpp).
    static const std::string& getDeviceType();
    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static int getDeviceOSVersion() { return 0; }
    static std::string getDeviceOSFullname();
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static std::string getSystemLanguage() { return "CN"; }
    static std::string getVistrelStyleDeviceType();
    static std::string getLocalizedString(const std::string& key);
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static const std::string& getPlatformStoreName();
    static const std::string& getKovraChannel();
    static int getSystemUptime();
    static bool backPressed();

    // Screenshots (HXUtilsScreenshots.cpp). Each capture replaces the last one, and gives null when it
    // fails. A rectangle without width means the window; `framePixels` takes it at the device's resolution.
    static Texture* captureScreen(Node* node, const Rect& rect, bool framePixels);
    static Texture* captureScreen(Node* node, bool framePixels);
    // Makes the pictures that a capture of the whole window of the node needs ahead; keeps them until the
    // node lets them go or another node is prepared. A node that is prepared again changes nothing.
    static void prepareCaptureScreen(Node* node, bool framePixels);
    static void releaseCaptureScreen(const Node* node);
    static Texture* captureScreenFromRender(RenderTexture* render);
    static Texture* captureScreenFromFile(std::string file);
    static Texture* getLastScreenShotTexture();
    // Null when the last screenshot is a file. The first call after a capture reads the pixels back.
    static const Image* getLastScreenShotImage();
    static void releaseLastScreenShot();
    // Hands the last screenshot to the file writer; false when there is none. `written` learns, in a later
    // frame, whether the file was written.
    static bool saveLastScreenShot(const std::string& path, bool toRGB, bool unblendAlpha,
                                   FileWriter::Done written = {});
    // Into the temporary folder. Gives the path, or "" when there is nothing to write. The writer writes in
    // order, so that what it is asked to do with the file next finds it there.
    static std::string saveLastScreenShot(bool jpeg, bool unblendAlpha);
    static void saveLastScreenShotToSystemAlbum(const std::string& albumName, bool jpeg, bool unblendAlpha);
    // For nodes that are being drawn: whether it is for a capture, at which resolution, and how far shifted.
    static inline bool s_isCaptureScreen = false;
    static inline bool s_isCaptureScreenFrameSize = false;
    static inline Vec2 s_isCaptureScreenOffset;

    // Paths drawn as property lists of points and curves (utils/HXUtilsBezier.cpp). Each reader gives one
    // list per curve, and none for a file that cannot be read.
    // A placement followed by one move per further point, to be run as a sequence.
    static std::vector<std::vector<Action*>> readBezierActionPlist(const std::string& file,
                                                                   float segmentDuration, bool closed);
    static std::vector<std::vector<BezierPoint>> preReadBezierPlist(const std::string& file);
    static std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(const std::string& file, int spacing,
                                                                    int lengthSamples);
    // Appends points of one cubic curve, about a spacing apart, from q0 up to but without q3.
    static void getPointVector(std::vector<Vec2>& out, Vec2 q0, Vec2 q1, Vec2 q2, Vec2 q3, int spacing,
                               int lengthSamples);

private:
    friend class HXUtilsTimer;
    // Gives the pending reply to the stored callback.
    static void runActionCallback();
    // Before `start` this ends the application and answers false.
    static bool requireStart(const char* caller);
};

} // namespace kovra
