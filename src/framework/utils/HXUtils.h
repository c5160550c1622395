// The framework's static helpers: one class, whose code lies in one file per subject. Unless a section says
// otherwise they belong to the GL thread. Forms that change a text in place take it by pointer.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace kovra {

class Node;
class ParticleSystem;
class Scene;
struct Transition;

// How often the viewport's origin is added to a design coordinate on its way to device pixels.
enum class HXAlignment { Origin = 0, None = 1, DoubleOrigin = 2 };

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

    // Sound.

    // The bridge to the host, and the services behind it.

    // Screenshots.

    // Pixels.

    // Bezier paths.
};

} // namespace kovra
