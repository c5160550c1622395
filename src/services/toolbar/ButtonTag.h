// The button tags that mean the same in every toolbar and dialog.
#pragma once

namespace kovra {

struct ButtonTag {
    enum : int { PopupMain = 3101, Music = 3102, Ok = 3103, Close = 3104, Home = 3105 };
};

} // namespace kovra
