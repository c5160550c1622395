// Whole-file reading and writing. Failures throw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovra::baker {

bool isFile(const std::string& path);
std::string readFile(const std::string& path);
// Makes the folders, and never leaves a half-written file under the final name.
void writeFile(const std::string& path, std::string_view bytes);
// Every file below the folder, relative to it and sorted; hidden ones are left out.
std::vector<std::string> listFiles(const std::string& folder);

// "a/b/c.png" has the folder "a/b/" and the base name "c.png".
std::string folderOf(const std::string& path);
std::string baseName(const std::string& path);
std::string withoutExtension(const std::string& path);

} // namespace kovra::baker
