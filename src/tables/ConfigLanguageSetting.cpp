/*
 * Keeps one shared language setting, made and loaded on first use. An id reaches the object
 * through use, which sets id and name together so that they cannot disagree.
 */
#include "tables/ConfigLanguageSetting.h"

#include "engine/base/Language.h"
#include "engine/files/UserDefaults.h"

namespace kovra {
namespace {

constexpr const char* languageKey = "LanguageType";
// No valid language id may be -1, since it marks that nothing is stored.
constexpr int notChosen = -1;

} // namespace

std::unique_ptr<ConfigLanguageSetting> ConfigLanguageSetting::s_pInstance;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = std::make_unique<ConfigLanguageSetting>();
        // Without this the name would stay empty until a language is set.
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance.get();
}

void ConfigLanguageSetting::release() {
    s_pInstance.reset();
}

int ConfigLanguageSetting::queryUsedLanguage() {
    const int stored = UserDefaults::instance().getInt(languageKey, notChosen);
    use(stored == notChosen ? systemLanguage() : stored);
    return id_;
}

std::string ConfigLanguageSetting::calcLanguageName(int id) {
    constexpr const char* unnamed = "Default";
    constexpr const char* names[] = {"English",   chineseName,  "French",  "Italian",  "German",
                                     "Spanish",   unnamed,      "Russian", koreanName, "Japanese",
                                     "Hungarian", "Portuguese", "Arabic"};
    // The position in the list is the id: 8 gives "Korean", while 6, 13 and -1 all give "Default".
    // Inserting a name would shift the later ones.
    return id >= 0 && id < std::ssize(names) ? names[id] : unnamed;
}

void ConfigLanguageSetting::setCurLanguage(int id) {
    UserDefaults::instance().setInt(languageKey, id);
    UserDefaults::instance().flush();
    use(id);
}

void ConfigLanguageSetting::use(int id) {
    id_ = id;
    name_ = calcLanguageName(id);
}

} // namespace kovra
