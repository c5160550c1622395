// The game's current language, as an engine language id and as a name. The choice is remembered across
// runs; the content tables notice a new name at their next use.
#pragma once

#include <memory>
#include <string>

namespace kovra {

class ConfigLanguageSetting {
public:
    static constexpr int englishId = 0;
    static constexpr int chineseId = 1;
    static constexpr const char* chineseName = "Chinese";
    static constexpr const char* koreanName = "Korean";

    static ConfigLanguageSetting* instance();
    static void release();

    // Takes the stored language, or the system's when none was chosen.
    int queryUsedLanguage();
    // "Default" for an id without a name of its own.
    static std::string calcLanguageName(int id);
    int getCurLanguage() const { return id_; }
    std::string getCurLanguageName() const { return name_; }
    void setCurLanguage(int id);

private:
    void use(int id);

    static std::unique_ptr<ConfigLanguageSetting> s_pInstance;
    std::string name_;
    int id_ = englishId;
};

} // namespace kovra
