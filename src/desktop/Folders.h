// The user's folders, by the XDG conventions. Each ends in "/" and need not exist yet.
#pragma once

#include <string>

namespace kovra {

// Progress and photos.
std::string userDataFolder();
// Pictures on their way to somewhere else.
std::string userCacheFolder();
std::string userPicturesFolder();

} // namespace kovra
