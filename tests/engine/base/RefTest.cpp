/*
 * Counts destructor calls to show that losing the last Ref only marks an object, and
 * releaseDeadObjects() destroys it.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Mortal : Object {
    explicit Mortal(int& deaths) : deaths(deaths) {}
    ~Mortal() override { ++deaths; }

    int& deaths;
    Ref<Mortal> held;
};

TEST(Ref, AnObjectLivesToTheEndOfTheStepInWhichItsLastHolderLetsGo) {
    int deaths = 0;
    make<Mortal>(deaths);
    Ref<Mortal> parent = make<Mortal>(deaths);
    parent->held = make<Mortal>(deaths);
    EXPECT_EQ(deaths, 0);
    releaseDeadObjects();
    EXPECT_EQ(deaths, 1);

    // The plain pointer stays valid until the release, so a new Ref can still rescue the object.
    Mortal* plain = parent;
    parent = nullptr;
    parent = plain;
    releaseDeadObjects();
    EXPECT_EQ(deaths, 1) << "held again in time";

    parent = nullptr;
    EXPECT_EQ(deaths, 1);
    releaseDeadObjects();
    // The parent takes the child it holds with it in the same release.
    EXPECT_EQ(deaths, 3);
}

}  // namespace
