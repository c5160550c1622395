// The ground of the tests that play the real game: a player on a first launch. Such a test also fails if
// the game asked for any asset in vain.
#pragma once

#include "drive/Walk.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kovra {

class PlayTest : public testing::Test {
protected:
    explicit PlayTest(Player::Options options = {}) : player(std::move(options)) {}
    void TearDown() override { EXPECT_THAT(missingSoFar(), testing::IsEmpty()); }

    void walk(const std::string& name) { Walk::named(name).play(player); }
    void walkUntil(const std::string& name, const std::string& stage) {
        Walk::named(name).playUntil(player, stage);
    }
    static UserDefaults& store() { return UserDefaults::instance(); }

    Player player;
};

} // namespace kovra
