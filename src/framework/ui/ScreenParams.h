// The values a screen is pushed with; each screen fixes their layout. Asking for the wrong type throws.
//
//     CanvasManager::Push("Popup/MessagePopup", {"Title", 3, [this] { Close(); }, nullptr});
//     params.Get<std::string>(0); params.GetOr<Action>(3);
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/base/Event.h"

inline namespace Corvane {

// Any text is held as a std::string, anything callable without arguments as an Action, and the rest as it is.
struct ScreenParam {
    ScreenParam(std::nullptr_t = nullptr) {}
    template <class T>
    ScreenParam(T given) {
        if constexpr (std::convertible_to<T, std::string_view>)
            value = std::string(given);
        else if constexpr (std::convertible_to<T, Action>)
            value = Action(std::move(given));
        else
            value = std::move(given);
    }

    std::any value;
};

class ScreenParams {
public:
    ScreenParams() = default;
    ScreenParams(std::initializer_list<ScreenParam> values) : mValues(values) {}

    void Add(ScreenParam value) { mValues.push_back(std::move(value)); }
    int Size() const { return int(mValues.size()); }
    // False past the end, and for an entry given as nullptr.
    bool Has(int index) const { return index < Size() && mValues[index].value.has_value(); }
    template <class T>
    bool Is(int index) const {
        return Has(index) && mValues[index].value.type() == typeid(T);
    }

    template <class T>
    const T& Get(int index) const {
        if (!Is<T>(index)) FailType(index, TypeName<T>());
        return *std::any_cast<T>(&mValues[index].value);
    }
    template <class T>
    T GetOr(int index, T fallback = {}) const {
        return Has(index) ? Get<T>(index) : fallback;
    }

private:
    [[noreturn]] void FailType(int index, std::string_view wanted) const;

    std::vector<ScreenParam> mValues;
};

}  // namespace Corvane
