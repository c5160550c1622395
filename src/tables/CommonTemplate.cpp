/*
 * Holds the settings of three stores in one constant table and turns them into key and value rows
 * for the current language. The store is part of the key, so all stores are loaded together and
 * the caller chooses one by its prefix. The language only decides which of a setting's two values
 * is copied. A changed language makes build call makeRows again.
 */
#include "tables/CommonTemplate.h"

namespace kovra {
namespace {

// Kovra is in no store and shows no ads: these are stand-ins of the right form, under reserved example
// domains. An edition that is published replaces them.
struct Setting {
    const char* key;
    const char* value;
    // A setting with two entries takes its ordinary value for Chinese as well, so only values that
    // differ need a third. "Google:GOOGLE_ADS_ID" gives bannerUnit in every language, while
    // "Amazon:GOOGLE_ADS_ID" gives noUnit in Chinese.
    const char* chineseValue = value;
};

constexpr const char* appId = "KOVRA000000001";
constexpr const char* bannerUnit = "example-publisher-0000/0000000001";
constexpr const char* interstitialUnit = "example-publisher-0000/0000000002";
constexpr const char* noUnit = "xxxxxxxxxxxxx";

// "|subject|body|", with the store's link in place of %s.
constexpr const char* shareMail =
    "|Look what I made in Kovra!|I made this picture in Kovra.\n\nCome and play too: %s\n\n|";
// Like the English text it has a single %s, whereas the "iOS:EMAIL_SHARE" texts have three and an
// {image} mark. Whatever fills in the link must supply as many arguments as the chosen text has
// places.
constexpr const char* chineseShareMail =
    "|快来看看我在柯娃公主里的作品！|这是我在柯娃公主里做的。\n\n一起来玩吧：%s\n\n|";

// A feedback mail is "address|subject"; the version is appended to the subject's last letter.
constexpr Setting settings[] = {
    {"iOS:THIS_APP_ID", "0000000001", "0000000002"},
    {"iOS:THIS_APP_STORE_URL", "https://example.com/k/us", "https://example.com/k/cn"},
    {"iOS:THIS_APP_STORE_URL_LONG", "https://apps.example.com/us/app/kovra/id0000000001",
     "https://apps.example.com/cn/app/kovra/id0000000002"},
    {"iOS:GOOGLE_ADS_ID", "example-publisher-0000/0000000003", "example-publisher-0000/0000000004"},
    {"iOS:GOOGLE_ADS_ID_INTERSTITIAL", "none"},
    {"iOS:EMAIL_FEEDBACK", "feedback@example.com|Kovra feedback V"},
    {"iOS:EMAIL_SHARE",
     "|Look what I made in Kovra!|<p>I made this picture in <a href=\"%s\">Kovra</a>.</p><img "
     "src=\"{image}\"/><p>Come and play too: <a href=\"%s\">%s</a></p>|",
     "|快来看看我在柯娃公主里的作品！|<p>这是我在<a href=\"%s\">柯娃公主</a>里做的。</p>"
     "<img src=\"{image}\"/><p>一起来玩吧：<a href=\"%s\">%s</a></p>|"},

    {"Amazon:THIS_APP_ID", appId, "unlisted"},
    {"Amazon:THIS_APP_STORE_URL", "amzn://apps/android?p=com.example.kovra"},
    {"Amazon:THIS_APP_STORE_URL_LONG", "https://shop.example.com/apps?p=com.example.kovra"},
    {"Amazon:GOOGLE_ADS_ID", bannerUnit, noUnit},
    {"Amazon:GOOGLE_ADS_ID_INTERSTITIAL", interstitialUnit, noUnit},
    {"Amazon:EMAIL_FEEDBACK", "feedback@example.com|Kovra feedback (Amazon) V"},
    {"Amazon:EMAIL_SHARE", shareMail, chineseShareMail},

    {"Google:THIS_APP_ID", appId},
    {"Google:THIS_APP_STORE_URL", "market://details?id=com.example.kovra"},
    {"Google:THIS_APP_STORE_URL_LONG", "https://store.example.com/apps/details?id=com.example.kovra"},
    {"Google:GOOGLE_ADS_ID", bannerUnit},
    {"Google:GOOGLE_ADS_ID_INTERSTITIAL", interstitialUnit},
    {"Google:EMAIL_FEEDBACK", "feedback@example.com|Kovra feedback (Android) V",
     "feedback@example.com|柯娃公主意见反馈 (安卓) V"},
    {"Google:EMAIL_SHARE", shareMail, chineseShareMail},
};

// The placeholders are copied as they stand; nothing is filled in here. Any language other than
// Chinese takes the first value.
std::vector<CommonTemplate> makeRows(const std::string& language) {
    const bool chinese = language == ConfigLanguageSetting::chineseName;
    std::vector<CommonTemplate> rows;
    for (const Setting& setting : settings)
        rows.push_back({setting.key, chinese ? setting.chineseValue : setting.value});
    return rows;
}

} // namespace

void CommonTemplate::InitData() {
    ConfigDataTemplate<CommonTemplate>::build(makeRows);
}

} // namespace kovra
