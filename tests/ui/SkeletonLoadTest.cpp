/*
 * Loads a skeleton in the background and checks when its caller is told, and that its picture is
 * really drawn. The fixture writes a tiny skeleton with a plain white texture to the temporary
 * directory, where the engine finds it by the name "box".
 */
#include "engine/assets/Assets.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/platform/Window.h"
#include "extension/Skeleton.h"
#include "support/EngineTest.h"

namespace ms {
namespace {

class SkeletonLoad : public EngineTest {
protected:
    SkeletonLoad() {
        // Four bytes a pixel, all 255, make an opaque white square that is easy to recognise in
        // the screenshot.
        const Bitmap white{20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 255)};
        write("box/texture.xml", R"(<atlas><image name="face" x="0" y="0" width="20" height="20"/></atlas>)");
        EXPECT_TRUE(white.savePng(dir_.path() / "box/texture.png"));
        write("box/skeleton.xml", R"(<skeleton><armature name="box"><bone name="root"/>
            <slot name="face" bone="root" image="face"/>
            <animation name="stand" duration="1"/></armature></skeleton>)");
    }
};

TEST_F(SkeletonLoad, TheFrameThatAsksReadsNothingAndTheNextHasItWithItsPixels) {
    Window window(engine_, {.offscreen = true});
    std::vector<std::string> arrived;
    // The request returns at once, and the callback waits for a later frame. The second request
    // names nothing that exists.
    Skeleton::loadArmatureNodeSync(scene_, "box", [&] { arrived.push_back("box"); });
    Skeleton::loadArmatureNodeSync(scene_, "data/absent", [&] { arrived.push_back("absent"); });
    EXPECT_FALSE(engine_.assets().holdsSkeleton("box")) << "read on a worker, not in the frame that asked";
    EXPECT_TRUE(arrived.empty());

    engine_.step();
    // One that cannot be read is reported, and still called back, for callers count what arrives.
    EXPECT_THAT(arrived, testing::ElementsAre("box", "absent"));
    EXPECT_TRUE(engine_.assets().holdsSkeleton("box"));
    EXPECT_FALSE(engine_.errors().empty());

    scene_.add<ArmatureNode>("box").play("stand").at(100, 100);
    const Bitmap picture = window.screenshot();
    // The screenshot's rows run from the top while the scene's y runs upwards, so y = 100 is row
    // `height - 1 - 100`. Times 4 for the bytes of a pixel.
    const std::uint8_t* pixel = &picture.pixels[((picture.height - 1 - 100) * picture.width + 100) * 4];
    EXPECT_EQ((Color{pixel[0], pixel[1], pixel[2]}), Color::white()) << "the texture decoded away is the one drawn";
}

TEST_F(SkeletonLoad, AnOwnerThatGoesBeforeTheNextFrameHearsNothing) {
    Node& owner = scene_.add();
    bool called = false;
    Skeleton::loadArmatureNodeSync(owner, "box", [&] { called = true; });
    owner.remove();
    // One step was enough for the load above to arrive, so a callback that was still due would
    // have come within these two.
    engine_.step();
    engine_.step();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace ms
