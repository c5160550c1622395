// The keyed content table: one per row type, built by the row type's InitData on first use and built
// again when the language name changes. A rebuild deletes every row, so callers copy what they keep.
#pragma once

#include "tables/ConfigLanguageSetting.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kovra {

template <class T>
class ConfigDataTemplate {
public:
    // The row of a key, or null. A miss leaves a null entry in mapdata.
    static T* Tem(const std::string& key) {
        T::InitData();
        return mapdata[key].get();
    }

    // The row of a key, or null, without touching the table. Keys from outside are tested with this.
    static const T* find(const std::string& key) {
        T::InitData();
        const auto entry = mapdata.find(key);
        return entry == mapdata.end() ? nullptr : entry->second.get();
    }

    // A copy of the key's row; an unknown key reads as a row with every field empty.
    static T copyOf(const std::string& key) {
        const T* row = find(key);
        return row ? *row : T{};
    }

    // The rows whose key is the prefix or goes on from it with ":", in key order. The next call refills
    // the same list.
    static std::vector<T*>* Lis(std::string prefix) {
        T::InitData();
        arr.clear();
        if (!prefix.ends_with(':')) prefix += ':';
        for (const auto& [key, row] : mapdata) {
            if (row && (key + ':').starts_with(prefix)) arr.push_back(row.get());
        }
        return &arr;
    }

    static void Release() {
        mapdata.clear();
        arr.clear();
    }

    static inline std::map<std::string, std::unique_ptr<T>> mapdata;
    static inline std::vector<T*> arr;
    static inline bool isInstance = false;
    static inline std::string lastLoadLanguage;

private:
    friend T;

    // Unless the table stands for the current language, fills it with the rows that `makeRows` gives
    // for the language's name. Of two rows with one key the first stays.
    static void build(std::vector<T> (*makeRows)(const std::string& language)) {
        const std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (isInstance && language == lastLoadLanguage) return;
        Release();
        lastLoadLanguage = language;
        isInstance = true;
        for (const T& row : makeRows(language)) mapdata.try_emplace(row.key, std::make_unique<T>(row));
    }
};

// A table whose rows come from an XML file keeps the same rules.
template <class T>
using ConfigDataTemplateXml = ConfigDataTemplate<T>;

} // namespace kovra
