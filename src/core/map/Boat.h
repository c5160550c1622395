// The heroine's boat on the world map. It lies at the home where she played last, sails to the one that is
// tapped, turns into that home's boat and opens its first game.
#pragma once

#include "core/app/GameNumber.h"
#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXLayerJson;
class HXSprite;

class Boat : public HXLayer {
public:
    // A number that is no home counts as the palace.
    static Boat* create(int home);
    // The name of the layout's sprite that shows a home's boat at its jetty.
    static const char* spriteNameOf(HomeType home);
    explicit Boat(HomeType home) : boatNowHome_(home), destinationHome_(home) {}

    bool init() override;
    // Turns the bow the way the boat is going.
    void update(float dt) override;

    // Adds the boat to the map.
    void initHomeBoat(HXLayerJson* layout);
    void startPlayBoatAni(HomeType from, HomeType to);
    void gotoNextScene();
    HomeType getBoatNowHome() const { return boatNowHome_; }
    void playParticles(const std::string& file, Vec2 offset);
    // For trying out a route: sails the one in "test.plist".
    void startPlayBezierAniFromArrayNotRepeat() { sail("test.plist"); }
    static std::vector<std::vector<Action*>> readBezierActionPlist(const std::string& file, float duration,
                                                                   bool closed);

private:
    void addPicture(HXSprite* picture, bool visible);
    void takeBoatOf(HomeType home, bool visible);
    void sail(const std::string& routeFile);
    void arrive();

    HomeType boatNowHome_;
    HomeType destinationHome_;
    Weak<HXSprite> goSprite_;
    Weak<HXSprite> boatSprite_;
    Weak<HXLayerJson> mapLayout_;
    std::optional<Vec2> lastPosition_;
};

} // namespace kovra
