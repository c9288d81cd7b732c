// Content files: fields, references by path, templates with overrides, bindings, and strict errors.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/object/ref_serializer.h"
#include "support/test_world.h"

using namespace engine;

namespace {

enum class Flavour { Sweet, Sour, Salty };
// Gives the values their names as text, which the reader needs to accept "Salty" and to list the
// choices when a file names another.
ENUM_NAMES(Flavour, Sweet, Sour, Salty)

struct Lane {
    static void Describe(Type<Lane>& type);
    std::string id;
    // Kept when a file leaves the key out, as the first of the two lanes in the scene below does.
    int count = 1;
};
// A record is plain data inside a field, not a component; the names listed here are the keys a
// file may use for it.
DESCRIBE_RECORD(Lane) { FIELDS(id, count); }

// Carries a field of each kind the tests read from a file, and operations that write down their
// calls in labels, so a test can see which ran, in what order and with what argument.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type);

    void SetLabel(std::string label) { labels.push_back(label); }
    // The "#" tells this overload from the one for text: the number 5 leaves "#5", the text "5"
    // would leave "5".
    void SetLabel(int number) { labels.push_back("#" + std::to_string(number)); }
    void Poke() { labels.push_back("poked"); }
    void Aim(Transform* target) { labels.push_back(target ? target->GetGameObject().Name() : "none"); }

    int _count = 3;
    float _speed = 1.5f;
    std::string _title = "untitled";
    Vector3 _offset{0, 1, 0};
    Color _tint = kWhite;
    Flavour _flavour = Flavour::Sour;
    std::vector<Lane> _lanes;
    Ref<Transform> _target;
    Ref<GameObject> _piece;
    SceneEvent<int> OnScored;
    // Not listed in FIELDS below, so it is filled by calls and not from a file.
    std::vector<std::string> labels;
};

DESCRIBE(Probe, Component) {
    FIELDS(_count, _speed, _title, _offset, _tint, _flavour, _lanes, _target, _piece, OnScored);
    // The name alone is ambiguous for an overloaded method, so each overload is registered with
    // its signature.
    OVERLOAD(SetLabel, void(std::string));
    OVERLOAD(SetLabel, void(int));
    OPERATIONS(Poke, Aim);
}

}  // namespace

TEST(Content, ReadsFieldsReferencesAndBindings) {
    TestWorld world;
    world.WriteFile("tests/piece.yaml", R"(
name: Piece
components:
  - Probe: {_count: 7}
children:
  - {name: Core, position: [0, 2, 0]}
)");
    // Paths in references start at the object that holds the component, so Arm/Hand is the
    // grandchild of Root, and "." is Root itself. A path to a file, as in _piece, names a template
    // instead.
    world.LoadScene(R"(
objects:
  - name: Root
    components:
      - Probe:
          _count: 12
          _speed: 2.25
          _title: "Hello, world"
          _offset: [1, 2, 3]
          _tint: "#ff800080"
          _flavour: Salty
          _lanes: [{id: a}, {id: b, count: 4}]
          _target: Arm/Hand
          _piece: tests/piece.yaml
          OnScored:
            - {target: Arm/Hand, call: Probe.SetLabel}
            - {target: Arm/Hand, call: Probe.SetLabel, arg: "fixed"}
            - {target: Arm/Hand, call: Probe.Poke}
            - {target: ., call: Probe.Aim, arg: Arm}
    children:
      - name: Arm
        children:
          - name: Hand
            components: [Probe]
)");
    GameObject* root = World::Current().FindObject("Root");
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<Probe>();
    EXPECT_EQ(probe->_count, 12);
    EXPECT_EQ(probe->_speed, 2.25f);
    EXPECT_EQ(probe->_title, "Hello, world");
    EXPECT_EQ(probe->_offset, Vector3(1, 2, 3));
    // The second pair of hex digits is green: 0x80 is 128, or about 0.502 of 255.
    EXPECT_NEAR(probe->_tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(probe->_flavour, Flavour::Salty);
    ASSERT_EQ(probe->_lanes.size(), 2u);
    EXPECT_EQ(probe->_lanes[1].count, 4);
    EXPECT_EQ(probe->_lanes[0].count, 1) << "defaults stay in the class";
    ASSERT_TRUE(probe->_target);
    EXPECT_EQ(probe->_target->GetGameObject().Name(), "Hand");
    ASSERT_TRUE(probe->_piece);
    // The reference leads to the template's prototype, not to an object placed in the scene, and
    // its count of 7 comes from the template's own file.
    EXPECT_TRUE(probe->_piece->IsPrototype());
    EXPECT_EQ(probe->_piece->GetComponent<Probe>()->_count, 7);

    // The first binding has no argument and passes the event's 5 to the int overload. The second
    // has a fixed text, which replaces the 5 and picks the other overload. Poke takes nothing, and
    // Aim gets the Transform found at the path Arm.
    probe->OnScored.Invoke(5);
    auto* hand = probe->_target->GetGameObject().GetComponent<Probe>();
    // The labels are compared as a whole, so the bindings must also run in the order in which the
    // file lists them.
    EXPECT_EQ(hand->labels, (std::vector<std::string>{"#5", "fixed", "poked"}));
    EXPECT_EQ(probe->labels, (std::vector<std::string>{"Arm"}));
}

TEST(Content, TemplatesNestWithOverridesAndCopiesRemapTheirReferences) {
    TestWorld world;
    world.WriteFile("tests/door.yaml", R"(
name: Door
components:
  - Probe: {_target: Knob, _title: door}
children:
  - {name: Knob, position: [0.4, 1, 0]}
)");
    // Front overrides parts of the door: its _count, and the position of Knob, which is matched to
    // the template's child by name. Back takes the door as it is but starts inactive.
    world.WriteFile("tests/house.yaml", R"(
name: House
children:
  - template: tests/door.yaml
    name: Front
    components:
      - Probe: {_count: 9}
    children:
      - {name: Knob, position: [0.5, 1, 0]}
  - {template: tests/door.yaml, name: Back, active: false}
)");
    GameObject& house = world.InstantiateYaml("{template: tests/house.yaml, name: MyHouse}");
    Transform* front = house.GetTransform().Find("Front");
    ASSERT_NE(front, nullptr);
    auto* probe = front->GetGameObject().GetComponent<Probe>();
    EXPECT_EQ(probe->_count, 9);
    EXPECT_EQ(probe->_title, "door") << "what the override leaves alone comes from the template";
    // The door file wrote _target as the path Knob. In each copy it has to point at that copy's
    // own Knob, not at the one in the template.
    EXPECT_EQ(probe->_target.Get(), front->Find("Knob")) << "references follow the copy";
    // The override's 0.5 in place of the template's 0.4.
    EXPECT_EQ(front->Find("Knob")->LocalPosition().x, 0.5f);
    EXPECT_FALSE(house.GetTransform().Find("Back")->GetGameObject().ActiveSelf());

    // Copies a live object this time, not a template, so the reference to remap already points
    // into the first house.
    GameObject& second = World::Current().Instantiate(house);
    auto* copy = second.GetTransform().Find("Front")->GetGameObject().GetComponent<Probe>();
    EXPECT_EQ(copy->_target.Get(), second.GetTransform().Find("Front/Knob"));
    EXPECT_NE(copy->_target.Get(), probe->_target.Get());
}

TEST(Content, EveryErrorIsReportedWithItsFileAndLine) {
    TestWorld world;
    // Each file uses the other as a template, so expanding either would not end.
    world.WriteFile("tests/loop_a.yaml", "{name: A, children: [{template: tests/loop_b.yaml}]}\n");
    world.WriteFile("tests/loop_b.yaml", "{name: B, children: [{template: tests/loop_a.yaml}]}\n");
    world.WriteFile("tests/broken.yaml", R"(objects:
  - name: Root
    colour: red
    components:
      - Probe:
          _count: many
          _speeed: 2
          _flavour: Bitter
          _target: Nowhere
          OnScored:
            - {target: ., call: Probe.Vanish}
      - Nonsense
  - {template: tests/loop_a.yaml}
  - {template: ../../etc/passwd.yaml}
)");
    // Goes on after an error: the mistakes in broken.yaml have to be reported together in one run,
    // not just the first.
    const auto errors = world->GetContent().CheckAll();
    // Looks for parts of the place and of the message in the same error, so a right message at a
    // wrong line does not count. Other errors in the list are not looked at.
    auto has = [&](const std::string& where, const std::string& what) {
        return std::any_of(errors.begin(), errors.end(), [&](const ContentError& e) {
            return e.where.find(where) != std::string::npos && e.message.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("broken.yaml:3", "no key \"colour\""));
    EXPECT_TRUE(has("broken.yaml:6", "expected a whole number"));
    EXPECT_TRUE(has("broken.yaml:7", "no field \"_speeed\""));
    // The message for an unknown enum value lists the names that would be accepted.
    EXPECT_TRUE(has("broken.yaml:8", "Sweet, Sour, Salty"));
    EXPECT_TRUE(has("broken.yaml:9", "no object at \"Nowhere\""));
    EXPECT_TRUE(has("broken.yaml:11", "no operation \"Vanish\""));
    EXPECT_TRUE(has("broken.yaml:12", "no component type \"Nonsense\""));
    EXPECT_TRUE(has("loop_a.yaml", "a cycle of templates"));
    EXPECT_TRUE(has("passwd", "leaves the content folder"));
}

namespace {

// Operations of every argument kind can be described and called by a binding.
class Dial : public Component {
public:
    static void Describe(Type<Dial>& type);
    // The parameters hide the fields of the same name, so this-> is needed for the assignment to
    // reach the field.
    void SetSpeed(float speed) { this->speed = speed; }
    void SetOn(bool on) { this->on = on; }
    void SetTint(Color tint) { this->tint = tint; }
    void SetOffset(Vector3 offset) { this->offset = offset; }
    float speed = 0;
    bool on = false;
    Color tint;
    Vector3 offset{0.0f};
};
// Lists operations but no fields, so a value can get into a Dial from content only through a
// binding.
DESCRIBE(Dial, Component) { OPERATIONS(SetSpeed, SetOn, SetTint, SetOffset); }

class DialPanel : public Component {
public:
    static void Describe(Type<DialPanel>& type);
    // The event carries no value, so the argument of each call has to come from the binding
    // itself.
    SceneEvent<> OnPress;
};
DESCRIBE(DialPanel, Component) { FIELDS(OnPress); }

}  // namespace

TEST(Content, BindingsCallOperationsOfEveryArgumentKind) {
    TestWorld world;
    // The colours are quoted because an unquoted # after a space starts a comment in YAML.
    world.LoadScene(R"(
objects:
  - name: Panel
    components:
      - Dial
      - DialPanel:
          OnPress:
            - {target: ., call: Dial.SetSpeed, arg: 2.5}
            - {target: ., call: Dial.SetOn, arg: true}
            - {target: ., call: Dial.SetTint, arg: "#00ff00"}
            - {target: ., call: Dial.SetOffset, arg: [1, 2, 3]}
)");
    GameObject* panel = World::Current().FindObject("Panel");
    panel->GetComponent<DialPanel>()->OnPress.Invoke();
    const Dial* dial = panel->GetComponent<Dial>();
    EXPECT_EQ(dial->speed, 2.5f);
    EXPECT_TRUE(dial->on);
    // Six hex digits leave out the alpha, which then is 1.
    EXPECT_EQ(dial->tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(dial->offset, Vector3(1, 2, 3));
}

namespace {

// Fills its reference and its speed from its own object when it is added, as a designer's reset would.
class Filler : public Component {
public:
    static void Describe(Type<Filler>& type);

    Ref<Transform> _target;
    float _speed = 1.0f;

private:
    // Both values differ from the defaults, a null reference and 1.0, so a test can tell a field
    // this filled from one nobody touched.
    void AuthoringReset() override {
        _target = &GetTransform();
        _speed = 9.0f;
    }
};
DESCRIBE(Filler, Component) { FIELDS(_target, _speed); }

}  // namespace

TEST(Content, TheAuthoringFillLeavesWhatTheFileWroteAlone) {
    TestWorld world;
    // The leading slash makes the path start at the top of the scene, so /Other finds a neighbour
    // of Written and not a child.
    world.LoadScene(R"(objects:
  - name: Other
  - name: Written
    components: [{Filler: {_target: /Other, _speed: 2}}]
  - name: Unset
    components: [Filler]
)");
    const Filler& written = *world->FindObject("Written")->GetComponent<Filler>();
    EXPECT_EQ(written._target.Get(), &world->FindObject("Other")->GetTransform());
    // The file's 2, not the 9 of the reset: whatever a file writes wins over the fill.
    EXPECT_EQ(written._speed, 2.0f);
    GameObject& unset = *world->FindObject("Unset");
    // Unset names the component without any values, so both fields keep what the reset gave them,
    // including a reference to its own object.
    EXPECT_EQ(unset.GetComponent<Filler>()->_target.Get(), &unset.GetTransform());
    EXPECT_EQ(unset.GetComponent<Filler>()->_speed, 9.0f);
}
