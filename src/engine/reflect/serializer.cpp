/*
 * Does the shared parsing behind the serializers: scalars, number lists, colours, enumerations and
 * described records. Each reader checks the node's shape, then either stores a result or reports
 * an error to the LoadContext that says what was expected. ReadRecord and ReadKind use the type
 * descriptions to match keys to fields and names to kinds. Loading goes on after an error, so one
 * pass can report many.
 */
#include "engine/reflect/serializer.h"

#include <charconv>
#include <optional>

#include "engine/math/color.h"
#include "engine/reflect/type.h"

namespace engine::detail {
namespace {

// Worded to follow "expected ..., not" in the messages below.
std::string Describe(const ContentNode& node) {
    switch (node.GetKind()) {
        case ContentNode::Kind::Null:
            return "nothing";
        case ContentNode::Kind::Scalar:
            return "\"" + node.Text() + "\"";
        case ContentNode::Kind::List:
            return "a list";
        case ContentNode::Kind::Map:
            return "a map";
    }
    return "?";
}

}  // namespace

bool ReadBool(const ContentNode& node, LoadContext& context, bool& out) {
    // Quotes make a scalar text, so "true" in quotes is refused here, as quoted numbers are below.
    if (node.IsScalar() && !node.IsQuoted()) {
        const std::string& t = node.Text();
        // The comma expression stores the result and then returns true; `out` is untouched on
        // failure.
        if (t == "true" || t == "True" || t == "yes") return out = true, true;
        if (t == "false" || t == "False" || t == "no") return out = false, true;
    }
    context.Error(node, "expected true or false, not " + Describe(node));
    return false;
}

bool ReadInt(const ContentNode& node, LoadContext& context, long long& out) {
    if (node.IsScalar() && !node.IsQuoted()) {
        const std::string& t = node.Text();
        const char* begin = t.data();
        const char* end = t.data() + t.size();
        // from_chars takes a minus sign but not a plus, so a leading plus is stepped over.
        if (begin != end && *begin == '+') ++begin;
        long long value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // All the text must be used: "3.5" stops at the point and is refused. A number too large
        // for long long fails through `ec`.
        if (ec == std::errc() && ptr == end && begin != end) return out = value, true;
    }
    context.Error(node, "expected a whole number, not " + Describe(node));
    return false;
}

bool ReadFloat(const ContentNode& node, LoadContext& context, float& out) {
    if (node.IsScalar() && !node.IsQuoted()) {
        const std::string& t = node.Text();
        const char* begin = t.data();
        const char* end = t.data() + t.size();
        if (begin != end && *begin == '+') ++begin;
        float value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // from_chars also accepts "inf" and "nan", so the finite check is what keeps them out of
        // content.
        if (ec == std::errc() && ptr == end && begin != end && std::isfinite(value)) return out = value, true;
    }
    context.Error(node, "expected a number, not " + Describe(node));
    return false;
}

bool ReadFloats(const ContentNode& node, LoadContext& context, float* out, size_t count, const char* what) {
    if (!node.IsList() || node.Size() != count) {
        context.Error(node, fmt::format("expected a list of {} {}, not {}", count, what, Describe(node)));
        return false;
    }
    bool ok = true;
    // ReadFloat stands before `&& ok` so that it runs for each element: [1, x, y] reports both x
    // and y. The good elements are written even when the call fails, so callers should pass a
    // local array.
    for (size_t i = 0; i < count; ++i) ok = ReadFloat(node[i], context, out[i]) && ok;
    return ok;
}

bool ReadColor(const ContentNode& node, LoadContext& context, Color& out) {
    // Quotes are allowed here because YAML needs them: a bare # after a space starts a comment. A
    // hex text that does not parse falls through to the error at the end.
    if (node.IsScalar() && !node.Text().empty() && node.Text()[0] == '#') {
        if (const std::optional<Color> parsed = ParseHtmlColor(node.Text())) {
            out = *parsed;
            return true;
        }
    }
    if (node.IsList() && (node.Size() == 3 || node.Size() == 4)) {
        // Three numbers leave alpha at 1, so [1, 0, 0] is opaque red.
        float parts[4] = {0, 0, 0, 1};
        if (!ReadFloats(node, context, parts, node.Size(), "numbers")) return false;
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    context.Error(node,
                  "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]), not " + Describe(node));
    return false;
}

bool ReadEnum(const ContentNode& node, LoadContext& context, const EnumInfo& info, int& out) {
    if (node.IsScalar()) {
        // Names must match exactly, case included, and a number is not taken for a value.
        for (const auto& [name, value] : info.values) {
            if (name == node.Text()) return out = value, true;
        }
    }
    std::string names;
    for (const auto& [name, value] : info.values) names += (names.empty() ? "" : ", ") + name;
    context.Error(node, fmt::format("expected a {} ({}), not {}", info.name, names, Describe(node)));
    return false;
}

void ReadRecord(void* record, const TypeInfo& type, const ContentNode& node, LoadContext& context) {
    // A key with nothing after it leaves the record as it was.
    if (node.IsNull()) return;
    if (!node.IsMap()) {
        context.Error(node, fmt::format("expected the fields of a {}, not {}", type.Name(), Describe(node)));
        return;
    }
    for (const auto& [key, value] : node.Entries()) {
        const FieldInfo* field = type.FindField(key);
        // Marked as read even when no such field exists, so the key is not reported a second time
        // as unread.
        node.Find(key);
        if (!field) {
            std::string names;
            for (const FieldInfo* f : type.AllFields()) names += (names.empty() ? "" : ", ") + f->name;
            context.Error(value, fmt::format("{} has no field \"{}\" (it has: {})", type.Name(), key, names));
            continue;
        }
        field->read(record, value, context);
    }
}

// Returns null after reporting, so callers just stop. A kind that is returned is concrete and
// derives from `base`, which Poly relies on when it creates one and casts it.
const TypeInfo* ReadKind(const ContentNode& node, const TypeInfo& base, LoadContext& context) {
    const ContentNode* name = node.IsMap() ? node.Find("type") : nullptr;
    if (!name) {
        // Doubled braces print as single ones in fmt.
        context.Error(node, fmt::format("expected {{type: KindOf{}, ...fields}}", base.Name()));
        return nullptr;
    }
    const TypeInfo* kind = TypeRegistry::Find(name->Text());
    if (!kind || !kind->IsA(base) || kind->IsAbstract()) {
        std::string kinds;
        // Lists what may be written, to help with a misspelt name.
        for (const TypeInfo* t : TypeRegistry::ConcreteSubtypes(base))
            kinds += (kinds.empty() ? "" : ", ") + t->Name();
        context.Error(*name,
                      fmt::format("\"{}\" is not a kind of {} ({})", name->Text(), base.Name(), kinds));
        return nullptr;
    }
    return kind;
}

}  // namespace engine::detail

namespace engine {

// The angles are converted only when all three were read; otherwise the rotation keeps its value.
void Serializer<Quaternion>::Read(Quaternion& value, const ContentNode& node, LoadContext& context) {
    float degrees[3] = {};
    if (detail::ReadFloats(node, context, degrees, 3, "angles in degrees")) {
        value = Euler(Vector3(degrees[0], degrees[1], degrees[2]));
    }
}

}  // namespace engine
