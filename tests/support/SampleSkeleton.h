// A small skeleton with one of everything. Its page is `quarteredImage(40, 40)`: the body shows all of it at
// the origin, and the hand its red quarter at (150, 0), at the end of an arm that starts at (100, 0).
#pragma once

#include "support/DrawingTest.h"

namespace kovra {

// The regions overlap on one page, where y counts down from the top. turned is stored on its side:
// its 20 x 40 picture takes up 40 x 20 on the page, the red and green quarters. trimmed keeps only
// the green quarter of a 40 x 40 original, with 20 cut off at the left and at the top; offset
// counts from the left and the bottom.
inline const std::string sampleAtlas = R"(
doll.png
size: 40, 40
format: RGBA8888
whole
  rotate: false
  xy: 0, 0
  size: 40, 40
  orig: 40, 40
  offset: 0, 0
red
  xy: 0, 0
  size: 20, 20
green
  xy: 20, 0
  size: 20, 20
blue
  xy: 0, 20
  size: 20, 20
turned
  rotate: true
  xy: 0, 0
  size: 20, 40
trimmed
  xy: 20, 0
  size: 20, 20
  orig: 40, 40
  offset: 20, 0
)";

// At the end of raise the arm points up and the hand stands at (100, 50). In curves the arm turns
// the short way from 350 to 30, so it passes 10 degrees at half time, while its stepped x jumps
// from 0 to 10 only at 1 s. From 0.5 s eat hides the hand and draws the body two places later,
// after the hand and the hat. The skinned mesh's middle corner is shared half and half by root and
// arm, which puts it at (50, 0). Only skins a and b have a hat.
inline const std::string sampleSkeleton = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100},
          {"name": "hand", "parent": "arm", "x": 50}],
"slots": [{"name": "body", "bone": "root", "attachment": "whole"},
          {"name": "hand", "bone": "hand", "attachment": "red"},
          {"name": "hat", "bone": "root", "attachment": "hat"},
          {"name": "box", "bone": "arm", "attachment": "box"}],
"skins": {
  "default": {
    "body": {"whole": {"width": 40, "height": 40}, "turned": {"width": 20, "height": 40},
             "trimmed": {"width": 80, "height": 80},
             "askew": {"path": "red", "x": 10, "rotation": 90, "scaleY": 2, "width": 20, "height": 20},
             "mesh": {"type": "mesh", "path": "whole", "vertices": [-20, 20, 20, 20, -20, -20],
                      "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2]},
             "skinned": {"type": "skinnedmesh", "path": "green", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                         "vertices": [1, 0, 0, 40, 1, 2, 0, 0, 0, 0.5, 1, 0, 0, 0.5, 1, 0, 0, -40, 1]}},
    "hand": {"red": {"width": 20, "height": 20}, "green": {"width": 20, "height": 20}},
    "box": {"box": {"type": "boundingbox", "vertices": [0, 0, 300, 0, 0, 300]}}},
  "a": {"hat": {"hat": {"path": "green", "width": 20, "height": 20}}},
  "b": {"hat": {"hat": {"path": "blue", "width": 20, "height": 20}}},
  "bare": {}},
"events": {"food": {"int": 3}},
"animations": {
  "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
  "lower": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -40}, {"time": 1, "angle": -40}]}}},
  "curves": {"bones": {
    "arm": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 10}],
            "rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 30}]},
    "hand": {"scale": [{"time": 0, "curve": [0.42, 0, 1, 1]}, {"time": 1, "x": 2}]}},
    "slots": {"hand": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
  "eat": {"slots": {"hand": {"attachment": [{"time": 0, "name": "green"}, {"time": 0.5, "name": null}]}},
          "drawOrder": [{"time": 0.5, "offsets": [{"slot": "body", "offset": 2}]}],
          "events": [{"time": 0, "name": "food"}, {"time": 0.5, "name": "food", "string": ""},
                     {"time": 1, "name": "food", "string": "bite"}]}}
})";

// Lays them down as "doll/doll.json", ".atlas" and ".png".
class SampleSkeletonTest : public DrawingTest {
protected:
    SampleSkeletonTest() {
        writePicture("doll/doll.png", quarteredImage(40, 40));
        folder.write("doll/doll.atlas", sampleAtlas);
        folder.write("doll/doll.json", sampleSkeleton);
    }

    // The colours of the four quarters round a point, in reading order.
    std::vector<Rgba> quartersAround(int x, int y, int reach = 10) {
        // For a whole quartered image round the point this gives red, green, blue, white. The
        // point must lie at least reach pixels inside the frame.
        const Image frame = drawFrame();
        return {pixelAt(frame, x - reach, y + reach), pixelAt(frame, x + reach, y + reach),
                pixelAt(frame, x - reach, y - reach), pixelAt(frame, x + reach, y - reach)};
    }
};

MATCHER_P2(isAt, x, y, "") {
    // The slack takes up rounding in the bones' sines and cosines.
    return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

} // namespace kovra
