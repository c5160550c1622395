// What one scene hands to the next: nothing, a number, a text or a dish. It owns what it holds, and asking
// it for something else is harmless, so every scene can also be opened with nothing.
#pragma once

#include "core/state/Food.h"

#include <string>
#include <variant>

namespace kovra {

class SceneData {
public:
    SceneData() = default;
    SceneData(int number) : value_(number) {}
    SceneData(std::string text) : value_(std::move(text)) {}
    SceneData(Food food) : value_(std::move(food)) {}

    int number(int fallback = 0) const { return valueOr(fallback); }
    std::string text(std::string fallback = {}) const { return valueOr(std::move(fallback)); }
    // Null without a dish.
    const Food* food() const { return std::get_if<Food>(&value_); }

private:
    template <class T>
    T valueOr(T fallback) const {
        const T* value = std::get_if<T>(&value_);
        return value ? *value : fallback;
    }

    std::variant<std::monostate, int, std::string, Food> value_;
};

} // namespace kovra
