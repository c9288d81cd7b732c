// The static helpers: random ranges and their ends, list picks and subsampling, vectors, layers and outlines.
#include <gtest/gtest.h>

#include <set>

#include "core/utilities/gizmo_utility_qel.h"
#include "core/utilities/list_utility_qel.h"
#include "core/utilities/object_utility_qel.h"
#include "core/utilities/vector_utility_qel.h"
#include "engine/content/layer_mask.h"
#include "engine/object/overlay.h"
#include "engine/render/material.h"
#include "support/test_world.h"

using namespace engine;

namespace {
// Checks static helpers, largely through tables that pair an input with its expected result. Draws
// gathers the distinct values of 400 calls, so comparing sets catches a value outside the range as
// well as one that does not turn up. Outlines are judged by the lines they leave in an overlay,
// and render modes by the properties, keywords and queue left on a material.
template <class F>
std::set<int> Draws(F draw) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(draw());
    return seen;
}
}  // namespace

TEST(StaticUtilities, IntegerRangesExcludeOrIncludeTheirEnd) {
    TestWorld world;
    const struct {
        const char* what;
        std::function<int()> draw;
        std::set<int> values;
    } cases[] = {
        {"inclusive 3..5", [] { return RandomUtilityQel::RandomInclusiveFromMeTo(3, 5); }, {3, 4, 5}},
        {"exclusive 3..5", [] { return RandomUtilityQel::RandomExclusiveFromMeTo(3, 5); }, {3, 4}},
        {"zero to 2", [] { return RandomUtilityQel::RandomExclusiveFromZeroToMe(2); }, {0, 1}},
        {"zero to 2 inclusive", [] { return RandomUtilityQel::RandomInclusiveFromZeroToMe(2); }, {0, 1, 2}},
        {"vector inclusive", [] { return VectorUtilityQel::Random(Vector2Int(2, 4), true); }, {2, 3, 4}},
        {"vector exclusive", [] { return VectorUtilityQel::Random(Vector2Int(2, 4), false); }, {2, 3}},
        {"sign", [] { return RandomUtilityQel::RandomSign(); }, {-1, 1}},
        {"equal ends", [] { return RandomUtilityQel::RandomExclusiveFromMeTo(4, 4); }, {4}},
    };
    // With at most three values per row, 400 draws make a missing one practically impossible. An
    // exclusive range with equal ends is not empty: 4 to 4 gives 4.
    for (const auto& c : cases) EXPECT_EQ(Draws(c.draw), c.values) << c.what;
    for (int i = 0; i < 100; ++i) {
        const float angle = RandomUtilityQel::RandomAngleRadians();
        // The limit lies just above a full turn of about 6.283185, which leaves room for float
        // rounding.
        EXPECT_TRUE(angle >= 0.0f && angle <= 6.2832f);
    }
}

TEST(StaticUtilities, ListsShuffleSubsampleAndPick) {
    TestWorld world;
    std::set<std::vector<char>> orders;
    // Two elements have two orders, and 200 shuffles must show both. A shuffle that always
    // swapped, or left the list alone, would give one.
    for (int i = 0; i < 200; ++i) {
        std::vector<char> pair = {'a', 'b'};
        ListUtilityQel::Shuffle(pair);
        orders.insert(pair);
    }
    EXPECT_EQ(orders.size(), 2u);
    std::vector<char> one = {'a'};
    ListUtilityQel::Shuffle(one);
    EXPECT_EQ(one, std::vector<char>{'a'});

    const struct {
        int count;
        size_t left;
    } subsamples[] = {{2, 2}, {7, 5}, {0, 0}, {-3, 0}};
    // The count is held within the list's size: 7 out of 5 leaves 5, and -3 leaves none. The
    // source list keeps its five elements because the result is a new list.
    for (const auto& c : subsamples) {
        std::vector<int> list;
        ListUtilityQel::FillWithIndices(list, 5);
        const auto copy = ListUtilityQel::SubsampleToCountToNewList(list, c.count);
        EXPECT_EQ(copy.size(), c.left) << c.count;
        EXPECT_EQ(list.size(), 5u);
        for (int kept : copy) EXPECT_TRUE(kept >= 0 && kept < 5);
    }
    std::vector<int> list = {4, 5, 6};
    const int taken = ListUtilityQel::RemoveAtRandomIndexAndReturn(list);
    EXPECT_EQ(list.size(), 2u);
    // The three values differ, so finding none equal to taken proves that the element returned is
    // the one removed.
    EXPECT_EQ(std::count(list.begin(), list.end(), taken), 0);
    std::vector<int> empty;
    // An empty list is reported as an error and gives the type's default value, 0 for int.
    world.ExpectError("cannot pick a random element of an empty list");
    EXPECT_EQ(ListUtilityQel::GetAtRandomIndex(empty), 0);
}

TEST(StaticUtilities, ListsOfObjectsAreDestroyedAndCleared) {
    TestWorld world;
    std::vector<Ref<GameObject>> objects = {&world.Create("A"), &world.Create("B")};
    // B is destroyed ahead of the call, so the list holds a reference to a dead object when
    // DestroyObjects walks through it.
    Destroy(objects[1].Get());
    world.Frame();
    ListUtilityQel::DestroyObjects(objects);
    EXPECT_TRUE(objects.empty());
    // The list is cleared by the call itself, while A is looked for only after another frame.
    world.Frame();
    EXPECT_EQ(world->FindObject("A"), nullptr);
}

TEST(StaticUtilities, VectorsAndLayers) {
    TestWorld world;
    // A quarter turn points along negative Z. The tolerance covers the float cosine, which is not
    // exactly 0 there.
    const Vector3 down = VectorUtilityQel::AngleTOXZVector(90);
    EXPECT_NEAR(down.x, 0.0f, 1e-6f);
    EXPECT_NEAR(down.z, -1.0f, 1e-6f);
    EXPECT_EQ(VectorUtilityQel::ToVector3XZ(Vector2Int(2, 3)), Vector3(2, 0, 3));
    // The factor is clamped to 1: unclamped, 2 + 1.5 * 2 would give 5.
    EXPECT_EQ(VectorUtilityQel::Lerp(Vector2(2, 4), 1.5f), 4.0f);
    EXPECT_EQ(VectorUtilityQel::InverseLerp(Vector2(2, 4), 3.0f), 0.5f);
    // Equal ends leave a width of 0 to divide by, and the answer is defined as 0.
    EXPECT_EQ(VectorUtilityQel::InverseLerp(Vector2(2, 2), 3.0f), 0.0f);
    GameObject& object = world.Create("Layered");
    object.SetLayer(8);
    // A mask has one bit for each layer: layer 8 is 1 << 8 = 256, while 128 is the bit of layer 7.
    EXPECT_TRUE(PhysicsUtilityQel::IsInLayerMask(object, LayerMask{256}));
    EXPECT_FALSE(PhysicsUtilityQel::ContainsObjectLayer(LayerMask{128}, object));
}

TEST(StaticUtilities, FindsAndAddsComponents) {
    TestWorld world;
    GameObject& a = world.Create("A");
    GameObject& b = world.Create("B");
    GameObject& hidden = world.Create("Hidden", &b);
    // An object already has its Transform, so this takes the path that finds a component and adds
    // none.
    Transform& transform = MonoUtilityQel::GetOrAddComponent<Transform>(a);
    EXPECT_EQ(&transform, &a.GetTransform());
    hidden.SetActive(false);
    GameObject* objects[] = {&a, &b};
    // Both objects have a Transform, so the order of the array decides and a's is returned.
    EXPECT_EQ(MonoUtilityQel::FindComponentInObjects<Transform>(objects), &a.GetTransform());
}

TEST(StaticUtilities, OutlinesCloseTheirCirclesInTheOverlaysColour) {
    const struct {
        int sides;
        size_t circle;
        size_t cylinder;
    } cases[] = {{5, 4, 13}, {2, 1, 4}, {1, 0, 0}, {0, 0, 0}};
    // Here sides counts points, with the last closing on the first, so 5 points give 4 lines. A
    // cylinder has two such circles and an upright at each point: 4 + 4 + 5 = 13, and for 2 points
    // 1 + 1 + 2 = 4. Below 2 points nothing is drawn, not even an upright.
    for (const auto& c : cases) {
        Overlay circle;
        GizmoUtilityQel::DrawCircleY(circle, Vector3(0), 2.0f, c.sides);
        EXPECT_EQ(circle.Lines().size(), c.circle) << c.sides;
        Overlay cylinder;
        GizmoUtilityQel::DrawCylinderY(cylinder, Vector3(0), 1.0f, 2.0f, c.sides);
        EXPECT_EQ(cylinder.Lines().size(), c.cylinder) << c.sides;
    }
    Overlay overlay;
    overlay.SetColor(Color{1, 0, 0, 1});
    // Five points over 360 degrees are 90 degrees apart. With the centre at x = 1 and a radius of
    // 2, the first lies at x = 3.
    GizmoUtilityQel::DrawCircleY(overlay, Vector3(1, 0, 0), 2.0f, 5);
    const auto& circle = overlay.Lines();
    ASSERT_EQ(circle.size(), 4u);
    // Through 0, 90, 180, 270 and back to 360 degrees.
    EXPECT_NEAR(circle[0].from.x, 3.0f, 1e-5f);
    // The point at 90 degrees lies at z = 2, so the angle turns from X towards Z.
    EXPECT_NEAR(circle[0].to.z, 2.0f, 1e-5f);
    EXPECT_NEAR(circle[3].to.x, 3.0f, 1e-5f);
    EXPECT_NEAR(circle[3].to.z, 0.0f, 1e-5f);
    for (const auto& line : circle) EXPECT_EQ(line.color, (Color{1, 0, 0, 1}));
    // The angle is measured in the XY plane, so 90 degrees and a length of 2 end at (0, 2).
    GizmoUtilityQel::DrawLine(overlay, Vector3(0), 90.0f, 2.0f);
    EXPECT_NEAR(overlay.Lines().back().to.y, 2.0f, 1e-5f);
    EXPECT_NEAR(overlay.Lines().back().to.x, 0.0f, 1e-5f);
}

TEST(StaticUtilities, RenderModesSetTheStandardMaterial) {
    using Mode = StandardShaderUtilityQel::BlendMode;
    const struct {
        Mode mode;
        int source, destination;
        bool zwrite;
        const char* keyword;
        int queue;
    } cases[] = {
        {Mode::Opaque, 1, 0, true, nullptr, -1},
        {Mode::Cutout, 1, 0, true, "_ALPHATEST_ON", 2450},
        {Mode::Fade, 5, 10, false, "_ALPHABLEND_ON", 3000},
        {Mode::Transparent, 1, 10, false, "_ALPHAPREMULTIPLY_ON", 3000},
    };
    for (const auto& c : cases) {
        Material material;
        // A keyword left from an earlier mode must be cleared. Without that, Opaque would end with
        // one keyword and Fade with two, and the count below would differ.
        material.EnableKeyword("_ALPHATEST_ON");
        StandardShaderUtilityQel::ChangeRenderMode(material, c.mode);
        EXPECT_EQ(material.GetFloat("_Mode"), static_cast<float>(c.mode));
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.source);
        EXPECT_EQ(material.GetInt("_DstBlend"), c.destination);
        EXPECT_EQ(material.GetInt("_ZWrite"), c.zwrite ? 1 : 0);
        EXPECT_EQ(material.Keywords().size(), c.keyword ? 1u : 0u);
        if (c.keyword) {
            EXPECT_TRUE(material.IsKeywordEnabled(c.keyword));
        }
        // A row with -1 is compared with the queue of an untouched material, so no number for the
        // default is needed here.
        EXPECT_EQ(material.RenderQueue(), c.queue < 0 ? Material().RenderQueue() : c.queue)
            << "-1 is the shader's own";
    }
}
