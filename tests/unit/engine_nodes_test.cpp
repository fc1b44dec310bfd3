// Nodes: bounding boxes, conversions between spaces, draw order, running state and removal.
#include "engine_fixture.h"

using namespace qv;
using enginetest::EngineTest;

namespace {

using Nodes = EngineTest;

// Compares field by field within 1e-3, because boxes of turned nodes go through sine and cosine
// and need not come out exact. EXPECT rather than ASSERT reports all the wrong fields of a box at
// once.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.w, want.w, 1e-3);
    EXPECT_NEAR(got.h, want.h, 1e-3);
}

TEST_F(Nodes, BoundingBoxesFollowAnchorScaleAndRotation) {
    struct Case { Vec2 anchor; float sx, sy, rot; Rect box; };
    // At 45 degrees both sides of the enclosing box are (w + h) * cos 45, so 150 * 0.7071 = 106.07
    // for a 100 x 50 node.
    const float diag = 150 * 0.70710678f;   // 100 x 50 turned by 45 degrees
    // The anchor point stays at (200, 300) whatever the scale or rotation, and the box is laid
    // around it. Scaled by 2 about the middle, the box starts at 200 - 0.5 * 200 = 100 and 300 -
    // 0.5 * 100 = 250. Turned by 90 about the corner, the 100 wide side points down, so y runs
    // from 200 to 300.
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
        {{0, 0}, 1, 1, 0, {200, 300, 100, 50}},
        {{0.5f, 0.5f}, 2, 2, 0, {100, 250, 200, 100}},
        {{0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
        {{0.5f, 0.5f}, -1, 1, 0, {150, 275, 100, 50}},   // mirrored
        {{0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
        {{0, 0}, 1, 1, 90, {200, 200, 50, 100}},         // clockwise: the box swings below
        {{0.5f, 0.5f}, 1, 1, 45, {200 - diag / 2, 300 - diag / 2, diag, diag}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " rot " << c.rot);
        Node n;
        n.setContentSize({100, 50});
        n.setPosition(200, 300);
        n.setAnchorPoint(c.anchor);
        n.setScale(c.sx, c.sy);
        n.setRotation(c.rot);
        expectRect(n.boundingBox(), c.box);
    }
}

TEST_F(Nodes, EmptyBoxesAreNeverHitAndTouchingBoxesMeet) {
    Node shrunk;
    shrunk.setContentSize({100, 50});
    shrunk.setScale(0);
    // The point lies exactly on the collapsed box, and edges normally count as inside, so an empty
    // box has to be refused separately.
    EXPECT_FALSE(shrunk.boundingBox().contains(shrunk.position()));
    EXPECT_FALSE(Sprite::create("no such picture.png")->boundingBox().contains({0, 0}));
    const Rect r{0, 0, 10, 10};
    struct Case { Rect other; bool meets; };
    // Sharing the edge x = 10 is enough to meet, while a gap of 0.5 is not. The third rectangle
    // lies inside r but has no width, and an empty one meets nothing.
    const Case cases[] = {{{10, 0, 5, 5}, true}, {{10.5f, 0, 5, 5}, false}, {{2, 2, 0, 5}, false}, {{-5, -5, 20, 20}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.intersects(c.other), c.meets) << c.other.x << "," << c.other.w;
    EXPECT_TRUE(r.contains({10, 10}));
    EXPECT_FALSE((Rect{5, 5, 0, 0}).contains({5, 5}));
}

TEST_F(Nodes, APointIsConvertedIntoALayerScaledAboutItsTopEdge) {
    // The activity layers' handshake: anchor at the middle of the top edge, y scaled to 0.9.
    auto scene = std::make_unique<Scene>();
    auto* layer = scene->addChild(std::make_unique<Layer>());
    layer->setAnchorPoint({0.5f, 1});
    layer->setScale(1, 0.9f);
    // View y grows downwards and design y upwards, so a point 768 - 166.8 from the top is 166.8
    // above the bottom.
    const Vec2 design = director().viewToDesign({512, 768 - 166.8f});
    EXPECT_NEAR(design.y, 166.8f, 1e-3);
    // The scale holds the top edge, y = 768, in place. The point is 601.2 below it, which undone
    // is 601.2 / 0.9 = 668, giving 768 - 668 = 100. x isn't scaled and stays 512.
    const Vec2 p = layer->toNodeSpace(design);
    EXPECT_NEAR(p.x, 512, 1e-3);
    EXPECT_NEAR(p.y, 100, 1e-3);
    // A node inside: both the layer's transform and its own are undone, and back again.
    auto* sprite = layer->addChild(Sprite::create("a.png"));   // 40 x 30
    sprite->setPosition(512, 100);
    sprite->setRotation(90);
    // In the layer the point is (512, 100), the sprite's own position. That is its anchor, which
    // rotation doesn't move, so the answer is the middle of the 40 x 30 picture.
    const Vec2 local = sprite->toNodeSpace(design);
    EXPECT_NEAR(local.x, 20, 1e-3);
    EXPECT_NEAR(local.y, 15, 1e-3);
    // (40, 15) is 20 to the right of the anchor; a clockwise quarter turn puts it 20 below, at
    // (512, 80) in the layer. The layer's scale shrinks that 20 to 18 in the world.
    const Vec2 back = sprite->toWorldSpace({40, 15});   // the right edge's middle turns to below
    EXPECT_NEAR(back.x, 512, 1e-3);
    EXPECT_NEAR(back.y, 166.8f - 20 * 0.9f, 1e-3);
}

TEST_F(Nodes, LayersAndScenesFillTheWindowFromTheirCorner) {
    director().setDesignResolution({1024, 768}, ResolutionPolicy::ExactFit);
    director().setFrameSize({800, 600});
    Layer layer;
    // A layer's position is that of its lower left corner whatever the anchor, which only serves
    // as the centre of scaling and rotation. If the anchor shifted it as it does a plain node,
    // this box would start at (-512, -768).
    layer.setAnchorPoint({0.5f, 1});
    EXPECT_EQ(layer.contentSize(), (Size{1024, 768}));
    expectRect(layer.boundingBox(), {0, 0, 1024, 768});
    layer.setPosition(10, 20);
    expectRect(layer.boundingBox(), {10, 20, 1024, 768});
}

// The second argument of addChild is the z order, 0 when left out, and the third is a tag. The
// parent owns the nodes; the returned pointers are only for looking.
TEST_F(Nodes, ChildrenAreDrawnByZThenByOrderOfAdding) {
    Node parent;
    Node* a = parent.addChild(std::make_unique<Node>(), 2);
    Node* b = parent.addChild(std::make_unique<Node>(), -1);
    Node* c = parent.addChild(std::make_unique<Node>(), 2, 7);
    Node* d = parent.addChild(std::make_unique<Node>());
    EXPECT_EQ(parent.childrenInDrawOrder(), (std::vector<Node*>{b, d, a, c}));
    // a was added before c, so it can only come after c if the changed z order is taken into
    // account at the next query.
    a->setLocalZOrder(3);
    EXPECT_EQ(parent.childrenInDrawOrder(), (std::vector<Node*>{b, d, c, a}));
    EXPECT_EQ(parent.childByTag(7), c);
    EXPECT_EQ(parent.childByTag(8), nullptr);
    EXPECT_EQ(d->root(), &parent);
}

TEST_F(Nodes, RunningFollowsTheSceneAndRemovalIsDeferredToTheFrameEnd) {
    struct Watched : Node {
        // Keeps a reference, so the log has to outlive the node: the last entry is written by the
        // destructor.
        Watched(std::vector<std::string>& log) : log_(log) {}
        ~Watched() override { log_.push_back("destroyed"); }
        void onEnter() override { log_.push_back("enter"); }
        void onExit() override { log_.push_back("exit"); }
        std::vector<std::string>& log_;
    };
    std::vector<std::string> log;
    Scene* scene = startScene();
    auto branch = std::make_unique<Node>();
    Watched* leaf = branch->addChild(std::make_unique<Watched>(log));
    EXPECT_FALSE(leaf->isRunning());
    // Adding a branch to a running scene enters the whole subtree, not just the node that was
    // added.
    Node* b = scene->addChild(std::move(branch));
    EXPECT_TRUE(leaf->isRunning());
    // The callback belongs to the node it removes. Destroying b inside removeFromParent would pull
    // the running callback from under itself, so the exit comes at once and the destruction waits
    // until the callback has returned: "removed" is logged before "destroyed".
    b->scheduleOnce("remove", [&](float) {
        b->removeFromParent();
        log.push_back("removed");
    }, 0);
    runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit", "removed", "destroyed"}));
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Nodes, OpacityIsClampedAndVisibilityIsInherited) {
    Node parent;
    Node* child = parent.addChild(std::make_unique<Node>());
    // Cut to a byte instead of clamped, 300 would become 44 and -4 would become 252.
    child->setOpacity(300);
    EXPECT_EQ(child->opacity(), 255);
    child->setOpacity(-4);
    EXPECT_EQ(child->opacity(), 0);
    parent.setVisible(false);
    // isVisible answers for the node's own flag only; isVisibleInTree also asks the ancestors.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

}  // namespace
