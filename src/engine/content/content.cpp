/*
 * Reads the files under a content root and turns them into project settings, build lists,
 * templates, data assets and scene objects. A path is first confined to the root, then the file is
 * parsed into nodes, and the nodes are applied to objects while a LoadContext gathers errors and
 * postponed work. That work runs after the nodes are read, and authoring after it. Templates and
 * assets share the list of paths being loaded, which catches cycles, and the set of failed paths,
 * which keeps failures from being repeated. Loaders, readers and checks must be registered before
 * a load needs them.
 */
#include "engine/content/content.h"

#include <filesystem>

#include "engine/content/references.h"
#include "engine/device/regular_file.h"
#include "engine/log/log.h"
#include "engine/object/asset.h"
#include "engine/object/world_base.h"
#include "engine/reflect/content_file_error.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An `author:` list: each command the type lists, run by the loader once everything is resolved.
void QueueAuthorCommands(const engine::TypeInfo& type, engine::Object& target,
                         const engine::ContentNode& list, engine::LoadContext& context) {
    for (const engine::ContentNode& command : list.Items()) {
        // A command needs both an operation of that name and a place in the type's authoring list,
        // so an unlisted operation cannot be run from a file. If several operations share the
        // name, the first is queued.
        const auto operations = type.FindOperations(command.Text());
        const bool listed = std::any_of(type.AuthorCommands().begin(), type.AuthorCommands().end(),
                                        [&](const std::string& c) { return c == command.Text(); });
        if (operations.empty() || !listed) {
            context.Error(command,
                          fmt::format("{} has no authoring command \"{}\"", type.Name(), command.Text()));
            continue;
        }
        context.QueueAuthorCommand(target, *operations.front());
    }
}

// Built on the first call, so a loader registered during another file's static initialisation
// finds the map ready whatever the order.
std::map<std::string, FileLoader, std::less<>>& FileLoaders() {
    static std::map<std::string, FileLoader, std::less<>> loaders;
    return loaders;
}

// The text after the last dot, without the dot and with its case kept: "props/crate.yaml" gives
// "yaml". No dot, or a dot at the very end, gives an empty string.
std::string Extension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

// The keys ApplyObjectEntry accepts. A new key has to be added here as well as handled there, or
// it is reported as unknown.
const char* const kObjectKeys[] = {"name",     "template", "active", "layer",      "tag",
                                   "position", "rotation", "scale",  "components", "children"};

}  // namespace

namespace {

// Compares the paths as text, so both must already be resolved. From /c, the path /c/a/b is "a/b"
// and counts as within, /c itself is "." and counts too, and /d is "../d" and does not. An empty
// result means no relative path exists.
bool Within(const fs::path& folder, const fs::path& path) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Whether a real path lies in the content: under its folder, or under what is linked in at its top (as a
// test's folder links the project's content in).
bool InsideContent(const fs::path& root, const fs::path& real) {
    std::error_code error;
    if (Within(fs::canonical(root, error), real)) return true;
    // A direct child of the root may be a link, and its target then counts as content: with
    // /t/game linked to /p/game, the real path /p/game/a.yaml is inside. A link further down gets
    // no such allowance and must land in a folder already accepted.
    for (const auto& entry : fs::directory_iterator(root, error)) {
        std::error_code broken;
        const fs::path top = fs::canonical(entry.path(), broken);
        if (!broken && Within(top, real)) return true;
    }
    return false;
}

// Gathers the content paths of the files under `folder`; `chain` holds the real folders being walked.
// What cannot be used is reported and put in `failed`.
void WalkContent(const fs::path& root, const fs::path& folder, std::vector<fs::path>& chain,
                 std::vector<std::string>& files, std::vector<ContentError>& errors,
                 std::set<std::string, std::less<>>& failed) {
    std::error_code error;
    fs::directory_iterator entries(folder, error), end;
    // The increment that takes an error code does not throw; a failure ends the loop and is
    // reported once below, with the files found so far kept.
    for (; !error && entries != end; entries.increment(error)) {
        const fs::path& at = entries->path();
        // Taken from the path as walked, not the resolved one, so a file reached through a link is
        // listed under the name that content uses for it, with forward slashes.
        const std::string file = at.lexically_relative(root).generic_string();
        std::error_code broken;
        const fs::file_status status = entries->status(broken);
        // Resolving follows links to the end, so a dangling link or a link loop fails here. This
        // call writes the error code last, and its result is the one tested below.
        const fs::path real = fs::canonical(at, broken);
        // Reported here once; a file that uses it is refused in silence.
        const auto refuse = [&](std::string why) {
            errors.push_back({file, std::move(why)});
            failed.insert(file);
        };
        if (broken) {
            refuse(entries->is_symlink(broken) ? "a link that loops or leads nowhere" : "cannot be read");
        } else if (!InsideContent(root, real)) {
            refuse("a link that leads out of the content folder");
        } else if (fs::is_regular_file(status)) {
            files.push_back(file);
        } else if (fs::is_directory(status)) {
            // Only the folders now being walked are compared, so a link to an ancestor is refused
            // while two links to one folder side by side are both walked. With /c and /c/a in the
            // chain, a link /c/a/back to /c/a is a loop.
            if (std::find(chain.begin(), chain.end(), real) != chain.end()) {
                refuse("a link that loops back to a folder that holds it");
                continue;
            }
            chain.push_back(real);
            WalkContent(root, at, chain, files, errors, failed);
            // Taken off again so the chain holds just the ancestors when the next sibling is
            // looked at.
            chain.pop_back();
        } else {
            refuse("is not a regular file (a pipe or a device?)");
        }
    }
    if (error) {
        errors.push_back({folder.lexically_relative(root).generic_string(),
                          fmt::format("the folder cannot be walked: {}", error.message())});
    }
}

}  // namespace

// The extension is given without its dot, to match what Extension returns. Registering the same
// one again replaces the earlier loader.
void RegisterFileLoader(std::string extension, FileLoader loader) {
    FileLoaders()[std::move(extension)] = loader;
}

namespace {
std::map<std::string, AssetReader, std::less<>>& AssetReaders() {
    static std::map<std::string, AssetReader, std::less<>> readers;
    return readers;
}
}  // namespace

// LoadDataAsset looks here before the type registry, so a reader takes over the files whose
// `type:` is this name, even if a registered type has the same name. A second reader for a name
// replaces the first.
void RegisterAssetReader(std::string typeName, AssetReader reader) {
    AssetReaders()[std::move(typeName)] = reader;
}

namespace {
std::multimap<std::string, ContentCheck, std::less<>>& ContentChecks() {
    static std::multimap<std::string, ContentCheck, std::less<>> checks;
    return checks;
}

// Every check of the object's type and of the types it derives from.
void RunContentChecks(const TypeInfo& type, Object& object, const ContentNode& node, LoadContext& context) {
    // Goes from the object's own type up to its bases, so the most derived checks run first.
    // Checks under one type name run in the order they were registered.
    for (const TypeInfo* at = &type; at; at = at->Base()) {
        const auto [first, last] = ContentChecks().equal_range(at->Name());
        for (auto it = first; it != last; ++it) it->second(object, node, context);
    }
}
}  // namespace

// Checks add up, unlike loaders and readers: registering two for one type name runs both.
void RegisterContentCheck(std::string typeName, ContentCheck check) {
    ContentChecks().emplace(std::move(typeName), check);
}

// Finds the node an error should point at: the value under the key, or the whole node if it is not
// a map or lacks the key.
const ContentNode& PlaceOf(const ContentNode& node, std::string_view key) {
    if (node.IsMap()) {
        for (const auto& [name, value] : node.Entries()) {
            if (name == key) return value;
        }
    }
    return node;
}

void RequireNotNegative(float value, const ContentNode& node, std::string_view key, LoadContext& context) {
    // Asks what passes, not what fails, so NaN is reported along with the negatives, while 0 and
    // -0 pass.
    if (value >= 0.0f) return;
    context.Error(PlaceOf(node, key), fmt::format("{} cannot be negative (it is {})", key, value));
}

ProjectSettings::ProjectSettings() {
    // Layer 0 has a name even without a project.yaml. Bit b of row a says whether layers a and b
    // meet; the bits all start set, and LoadProject clears the pairs that are kept apart.
    layers[0] = "Default";
    std::fill(std::begin(collisionMatrix), std::end(collisionMatrix), 0xFFFFFFFFu);
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        // Unnamed slots are skipped, so an empty name gives -1 and not the first free layer. If
        // two slots share a name, the lower index wins.
        if (!layers[i].empty() && layers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

Content::Content(WorldBase& world, std::string root) : _world(world), _root(std::move(root)) {
    // Done at construction so that layer and tag names are known before the first object is read.
    // Errors in project.yaml are kept for TakeErrors.
    LoadProject();
}

Content::~Content() = default;

std::string Content::FileOf(std::string_view path) const {
    const fs::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a path inside the content folder", path));
    }
    // A ".." part is refused even where the path would end up inside: "a/../b.yaml" throws, while
    // "a..b.yaml" is an ordinary name and passes.
    for (const auto& part : relative) {
        if (part == "..") throw std::invalid_argument(fmt::format("\"{}\" leaves the content folder", path));
    }
    const fs::path file = fs::path(_root) / relative;
    std::error_code error;  // a missing file or a looping link is refused where it is read
    const fs::path real = fs::canonical(file, error);
    if (!error && !InsideContent(_root, real))
        throw std::invalid_argument(
            fmt::format("\"{}\" leads out of the content folder through a link", path));
    return file.string();
}

bool Content::Exists(std::string_view path) const {
    // A path that FileOf refuses counts as absent here instead of throwing, and so does a folder,
    // since only a regular file will do.
    try {
        std::error_code error;  // a link that loops is no file
        return fs::is_regular_file(FileOf(path), error);
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::string Content::ReadText(std::string_view path) const {
    // Outside the try, so a refused path leaves as std::invalid_argument, while a file that cannot
    // be read becomes a ContentFileError that names the content path.
    const std::string file = FileOf(path);
    try {
        return ReadRegularFile(file, kContentMaxFileBytes);
    } catch (const UnreadableFile& failure) {
        throw ContentFileError(std::string(path), failure.reason);
    }
}

ContentError Content::ErrorOf(std::string_view path, const std::exception& failure) const {
    if (const auto* known = dynamic_cast<const ContentFileError*>(&failure))
        return {known->where, known->message};
    // A reader that names its file (by content path or by the file behind it) keeps its own place.
    std::string_view text = failure.what();
    std::string file;
    // The failure being described may itself be a path that FileOf refuses. It would throw again
    // here, so that is swallowed and the file name stays empty.
    try {
        file = FileOf(path);
    } catch (const std::invalid_argument&) {
    }
    for (const std::string& prefix : {std::string(path) + ": ", file + ": "}) {
        // Cuts a leading file name that the result already carries: "a.png: bad header" for a.png
        // becomes "bad header". An empty name makes the prefix ": ", two characters long, which is
        // left alone.
        if (prefix.size() > 2 && text.starts_with(prefix)) text.remove_prefix(prefix.size());
    }
    return {std::string(path), std::string(text)};
}

std::vector<std::string> Content::ListFolder(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    // Lists one level only. A folder that cannot be opened gives an empty list, while a path that
    // FileOf refuses still throws.
    for (const auto& entry : fs::directory_iterator(FileOf(folder), error)) {
        std::error_code ignored;  // a link that loops is no file
        if (entry.is_regular_file(ignored))
            paths.push_back(std::string(folder) + "/" + entry.path().filename().string());
    }
    // The file system gives entries in no fixed order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

ContentNode Content::ParseFile(std::string_view path) const {
    return ContentNode::Parse(ReadText(path), std::string(path));
}

void Content::LoadProject() {
    // The project file is optional; without it the constructor's defaults stand.
    if (!Exists("project.yaml")) return;
    std::vector<ContentError> errors;
    LoadContext context(*this, errors, ResolveReference);
    try {
        const ContentNode node = ParseFile("project.yaml");
        if (const ContentNode* layers = node.Find("layers")) {
            for (const auto& [index, name] : layers->Entries()) {
                // The layer number is a map key, plain text, so it is wrapped as a scalar on the
                // line of its value to let the usual integer reader parse it.
                long long i = 0;
                if (detail::ReadInt(ContentNode::MakeScalar(index, name.Line()), context, i) && i >= 0 &&
                    i < 32) {
                    _project.layers[static_cast<size_t>(i)] = name.Text();
                } else {
                    context.Error(name, "layers are numbered 0 to 31");
                }
            }
        }
        if (const ContentNode* tags = node.Find("tags")) {
            for (const ContentNode& tag : tags->Items()) _project.tags.push_back(tag.Text());
        }
        // Must come after the layers are read, since the names in each pair are looked up among
        // them.
        if (const ContentNode* apart = node.Find("layersThatDoNotMeet")) {
            for (const ContentNode& pair : apart->Items()) {
                const int a = pair.Size() == 2 ? _project.LayerIndex(pair[0].Text()) : -1;
                const int b = pair.Size() == 2 ? _project.LayerIndex(pair[1].Text()) : -1;
                if (a < 0 || b < 0) {
                    context.Error(pair, "expected a pair of layer names");
                    continue;
                }
                // Both rows are cleared to keep the matrix symmetric. For layers 3 and 5, a full
                // row 3 becomes 0xFFFFFFDF and a full row 5 becomes 0xFFFFFFF7. A layer paired
                // with itself stops meeting itself.
                _project.collisionMatrix[a] &= ~(1u << b);
                _project.collisionMatrix[b] &= ~(1u << a);
            }
        }
        // Has to follow the lookups above, because a key that was not looked up by then is
        // reported as unknown.
        for (const auto* unread : node.UnreadEntries())
            context.Error(unread->second, "unknown key " + unread->first);
    } catch (const std::exception& e) {
        // Settings are written as they are read, so those that came before the failure stay in
        // force.
        errors.push_back(ErrorOf("project.yaml", e));
    }
    for (auto& error : errors) _errors.push_back(std::move(error));
}

BuildInfo Content::Build(std::string_view game, std::vector<ContentError>* collected) const {
    BuildInfo build;
    build.game = std::string(game);
    const std::string path = std::string(game) + "/build.yaml";
    // Not caught here: a build file that is missing or does not parse throws even when the caller
    // collects errors.
    const ContentNode node = ParseFile(path);
    std::vector<ContentError> errors;
    LoadContext context(const_cast<Content&>(*this), errors, ResolveReference);
    if (const ContentNode* name = node.Find("name")) build.name = name->Text();
    if (const ContentNode* version = node.Find("version")) build.version = version->Text();
    if (const ContentNode* scenes = node.Find("scenes")) {
        for (const ContentNode& scene : scenes->Items()) {
            // Judges the name only; whether the scene exists is tested by CheckAll. A wrong entry
            // is left out of the list and the rest are still taken.
            if (!scene.IsScalar() || Extension(scene.Text()) != "yaml" ||
                fs::path(scene.Text()).filename() == "build.yaml") {
                context.Error(scene, fmt::format("\"{}\" is not a scene file (a .yaml with `objects:`)",
                                                 scene.IsScalar() ? scene.Text() : std::string()));
                continue;
            }
            build.scenes.push_back(scene.Text());
        }
    }
    for (const auto* unread : node.UnreadEntries())
        context.Error(unread->second, "unknown key " + unread->first);
    if (build.scenes.empty()) context.Error(node, "a build needs `scenes:`");
    // With a list to fill, the caller gets every error and a build that may be incomplete. Without
    // one, the first error is thrown and the others are dropped.
    if (collected) {
        for (ContentError& error : errors) collected->push_back(std::move(error));
    } else if (!errors.empty()) {
        throw ContentFileError(errors[0].where, errors[0].message);
    }
    return build;
}

std::vector<std::string> Content::Games() const {
    std::vector<std::string> games;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_root, error)) {
        std::error_code ignored;  // a link that loops is neither
        if (entry.is_directory(ignored) &&
            fs::exists(fs::symlink_status(entry.path() / "build.yaml", ignored))) {
            games.push_back(entry.path().filename().string());
        }
    }
    std::sort(games.begin(), games.end());
    return games;
}

// ---------------------------------------------------------------- objects

GameObject* Content::ReadObject(const ContentNode& node, Scene* scene, GameObject* parent, bool prototype,
                                LoadContext& context) {
    if (!node.IsMap()) {
        context.Error(node, "expected an object (a map with name, components, children...)");
        return nullptr;
    }
    Transform* parentTransform = parent ? &parent->GetTransform() : nullptr;
    GameObject* object = nullptr;
    if (const ContentNode* templatePath = node.Find("template")) {
        // The template is loaded, or taken from the cache, and copied, so the shared original
        // stays untouched. The entry's own keys are then laid over the copy. If the template
        // fails, the whole entry is dropped, children included.
        GameObject* original = Template(templatePath->Text(), &context);
        if (!original) return nullptr;
        object = &_world.CopyObject(*original, scene, parentTransform, prototype);
        ApplyObjectEntry(*object, node, true, prototype, context);
    } else {
        const ContentNode* name = node.Find("name");
        object = &_world.BuildObject(name ? name->Text() : "Object", scene, parentTransform, prototype);
        ApplyObjectEntry(*object, node, false, prototype, context);
    }
    return object;
}

void Content::ApplyObjectEntry(GameObject& object, const ContentNode& node, bool isTemplateInstance,
                               bool prototype, LoadContext& context) {
    // Children are read by recursion with the same context, so the owner is put back at the end. A
    // return added in between has to restore it too.
    GameObject* previousOwner = context.Owner();
    context.SetOwner(&object);
    for (const auto& [key, value] : node.Entries()) {
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
            context.Error(value,
                          fmt::format("an object has no key \"{}\" (it has name, template, active, layer, "
                                      "tag, position, rotation, scale, components, children)",
                                      key));
        }
    }
    if (const ContentNode* name = node.Find("name")) object.SetName(name->Text());
    node.Find("template");
    if (const ContentNode* active = node.Find("active")) {
        bool on = true;
        if (detail::ReadBool(*active, context, on)) object._activeSelf = on;
    }
    if (const ContentNode* layer = node.Find("layer")) {
        const int index = _project.LayerIndex(layer->Text());
        // An unknown layer leaves the object on the layer it had, for a copy the template's. An
        // unknown tag, below, is reported but still set.
        if (index < 0) {
            context.Error(*layer, fmt::format("there is no layer \"{}\" in project.yaml", layer->Text()));
        } else {
            object.SetLayer(index);
        }
    }
    if (const ContentNode* tag = node.Find("tag")) {
        if (tag->Text() != "Untagged" &&
            std::find(_project.tags.begin(), _project.tags.end(), tag->Text()) == _project.tags.end()) {
            context.Error(*tag, fmt::format("there is no tag \"{}\" in project.yaml", tag->Text()));
        }
        object.SetTag(tag->Text());
    }
    Transform& transform = object.GetTransform();
    if (const ContentNode* position = node.Find("position")) {
        // Starts from a fresh default and not from the object's present value; rotation and scale
        // below do the same.
        Vector3 p{0.0f};
        Serializer<Vector3>::Read(p, *position, context);
        transform.SetLocalPosition(p);
    }
    if (const ContentNode* rotation = node.Find("rotation")) {
        Quaternion r = kIdentity;
        Serializer<Quaternion>::Read(r, *rotation, context);
        transform.SetLocalRotation(r);
    }
    if (const ContentNode* scale = node.Find("scale")) {
        Vector3 s{1.0f};
        float uniform = 1.0f;
        // A single number scales the three axes alike: 2 gives (2, 2, 2). A scalar that is no
        // number leaves the scale at 1.
        if (scale->IsScalar() && detail::ReadFloat(*scale, context, uniform)) {
            s = Vector3(uniform);
        } else if (!scale->IsScalar()) {
            Serializer<Vector3>::Read(s, *scale, context);
        }
        transform.SetLocalScale(s);
    }
    if (const ContentNode* components = node.Find("components")) {
        if (!components->IsList()) {
            context.Error(*components, "expected a list of components");
        } else {
            for (const ContentNode& entry : components->Items()) {
                ReadComponentEntry(object, entry, isTemplateInstance, context);
            }
        }
    }
    if (const ContentNode* children = node.Find("children")) {
        if (!children->IsList()) {
            context.Error(*children, "expected a list of objects");
        } else {
            for (const ContentNode& child : children->Items()) {
                // In a template instance, a named child without its own template is matched by
                // name to a direct child of the copy and changes it; the first match wins. If the
                // copy has "Door", an entry named "Door" overrides it, while "Sign" with no match
                // is built as a new child. Outside an instance, each entry makes a new object.
                GameObject* existing = nullptr;
                if (isTemplateInstance && child.IsMap() && child.Has("name") && !child.Has("template")) {
                    for (const ContentNode* name = child.Find("name"); Transform * t : transform.Children()) {
                        if (t->GetGameObject().Name() == name->Text()) {
                            existing = &t->GetGameObject();
                            break;
                        }
                    }
                }
                if (existing) {
                    ApplyObjectEntry(*existing, child, true, prototype, context);
                } else {
                    ReadObject(child, object.GetScene(), &object, prototype, context);
                }
            }
        }
    }
    context.SetOwner(previousOwner);
}

void Content::ReadComponentEntry(GameObject& object, const ContentNode& entry, bool overriding,
                                 LoadContext& context) {
    std::string typeName;
    const ContentNode* fields = nullptr;
    if (entry.IsScalar()) {
        typeName = entry.Text();
    } else if (entry.IsMap() && entry.Size() == 1) {
        typeName = entry.Entries()[0].first;
        fields = entry.Find(typeName);
    } else {
        context.Error(entry, "expected a component: `- TypeName` or `- TypeName: {field: value}`");
        return;
    }
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || type->GetKind() != TypeInfo::Kind::Component) {
        context.Error(entry, fmt::format("there is no component type \"{}\"", typeName));
        return;
    }
    Component* component = nullptr;
    bool built = false;
    // An object has its transform already, so naming a transform type swaps the present one for
    // that kind instead of adding a second. An abstract type, or the type it already has, swaps
    // nothing, and the fields go to the transform in place.
    if (type->IsA(TypeOf<Transform>())) {
        if (&object.GetTransform().GetType() != type && !type->IsAbstract()) {
            try {
                _world.ReplaceTransform(object, *type);
            } catch (const std::invalid_argument& failure) {
                context.Error(entry, failure.what());
                return;
            }
        }
        component = &object.GetTransform();
    } else if (overriding) {
        // Only the exact type matches, not a derived one, and the first match is taken, so the
        // entry changes the copied component. Without a match, or outside an instance, a component
        // is built, and listing a type twice gives two.
        for (Component* existing : object.Components()) {
            if (&existing->GetType() == type) {
                component = existing;
                break;
            }
        }
    }
    if (!component) {
        if (type->IsAbstract()) {
            context.Error(entry, fmt::format("{} is abstract: name one of its kinds", typeName));
            return;
        }
        component = &_world.BuildComponent(object, *type);
        built = true;
    }
    std::vector<const FieldInfo*> authored;
    if (fields && !fields->IsNull()) {
        if (!fields->IsMap()) {
            context.Error(*fields, fmt::format("expected the fields of {}", typeName));
            return;
        }
        for (const auto& [key, value] : fields->Entries()) {
            fields->Find(key);
            // Handled before the field lookup, as is "author", so a field with either name cannot
            // be set from here.
            if (key == "enabled") {
                bool on = true;
                if (detail::ReadBool(value, context, on)) component->_enabled = on;
                continue;
            }
            if (key == "author") {
                QueueAuthorCommands(*type, *component, value, context);
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                std::string names;
                for (const FieldInfo* f : type->AllFields()) names += (names.empty() ? "" : ", ") + f->name;
                context.Error(value, fmt::format("{} has no field \"{}\" (it has: {})", typeName, key,
                                                 names.empty() ? "no fields" : names));
                continue;
            }
            field->read(static_cast<Object*>(component), value, context);
            authored.push_back(field);
        }
        // Waits until the fields in the entry have been read, so a check sees them together and
        // not half applied.
        RunContentChecks(*type, *component, *fields, context);
    }
    // Only a component built here is queued, with the fields the file set. One copied from a
    // template, or the object's transform, is not.
    if (built) context.QueueAuthoringReset(*component, std::move(authored));
}

std::string Content::CycleThrough(std::string_view path) const {
    std::string chain;
    // Begins where the path first occurs, leaving out what merely led there: with x, a and b
    // loading, asking for a again gives "a -> b -> a".
    for (auto it = std::find(_loading.begin(), _loading.end(), path); it != _loading.end(); ++it)
        chain += *it + " -> ";
    return chain + std::string(path);
}

GameObject* Content::Template(std::string_view path, LoadContext* outer) {
    if (auto it = _templates.find(path); it != _templates.end()) return it->second;
    // Why it failed was reported at the first try, so later requests get null without another
    // error.
    if (_failed.count(path)) return nullptr;
    std::vector<ContentError>& errors = outer ? outer->Errors() : _errors;
    // Holds the paths whose loading has begun and not ended, templates and assets together, so
    // finding this one means that it needs itself.
    if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
        errors.push_back({std::string(path), "a cycle of templates: " + CycleThrough(path)});
        return nullptr;
    }
    ContentNode node;
    try {
        node = ParseFile(path);
    } catch (const std::exception& e) {
        errors.push_back(ErrorOf(path, e));
        _failed.emplace(path);
        return nullptr;
    }
    _loading.emplace_back(path);
    LoadContext context(*this, errors, ResolveReference);
    if (outer) context.TemplateChain() = outer->TemplateChain();
    context.TemplateChain().emplace_back(path);
    GameObject* root = ReadObject(node, nullptr, nullptr, true, context);
    // The path is still in the loading list here, so if the postponed work asks for this template
    // again, that too is caught as a cycle.
    context.RunDeferred();
    _loading.pop_back();
    // Any error discards the template as a whole: the half-built object is destroyed and the path
    // remembered as failed, so nothing can copy it.
    if (!root || context.HasErrors()) {
        if (root) _world.DestroyImmediate(root);
        _failed.emplace(path);
        return nullptr;
    }
    // Runs before the template enters the cache, so copies are taken from the finished object.
    RunAuthoring(context, _world);
    _templates.emplace(std::string(path), root);
    return root;
}

Object* Content::LoadDataAsset(const std::string& path, const ContentNode& node, LoadContext& context) {
    const ContentNode* typeNode = node.IsMap() ? node.Find("type") : nullptr;
    if (!typeNode) {
        context.Error(node, "a data asset starts with `type: ClassName`");
        return nullptr;
    }
    if (auto reader = AssetReaders().find(typeNode->Text()); reader != AssetReaders().end()) {
        Object* asset = reader->second(_world, path, node, context);
        // "class" is needed because inside Content the plain name Asset finds the member function.
        // The cast gives null both for a reader that returned null and for an object that is not
        // an Asset.
        if (auto* named = dynamic_cast<class Asset*>(asset)) {
            named->SetAssetPath(path);
            // The name is the file name without folder or extension: "props/crate.yaml" becomes
            // "crate".
            named->SetName(fs::path(path).stem().string());
        }
        for (const auto* unread : node.UnreadEntries()) {
            context.Error(unread->second,
                          fmt::format("a {} has no key \"{}\"", typeNode->Text(), unread->first));
        }
        return asset;
    }
    const TypeInfo* type = TypeRegistry::Find(typeNode->Text());
    if (!type || !type->IsA(TypeOf<DataAsset>()) || type->IsAbstract()) {
        context.Error(*typeNode, fmt::format("there is no data asset type \"{}\"", typeNode->Text()));
        return nullptr;
    }
    auto* asset = static_cast<DataAsset*>(static_cast<Object*>(type->CreateRaw()));
    // The world takes ownership here; the raw pointer goes on being used to name and fill the
    // asset.
    _world.Register(std::unique_ptr<Object>(asset), *type);
    asset->SetAssetPath(path);
    asset->SetName(fs::path(path).stem().string());
    for (const auto& [key, value] : node.Entries()) {
        if (key == "type") continue;
        node.Find(key);
        if (key == "author") {
            QueueAuthorCommands(*type, *asset, value, context);
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        // An unknown field is reported and passed over; the asset is still filled from the other
        // keys and returned.
        if (!field) {
            std::string names;
            for (const FieldInfo* f : type->AllFields()) names += (names.empty() ? "" : ", ") + f->name;
            context.Error(value,
                          fmt::format("{} has no field \"{}\" (it has: {})", type->Name(), key, names));
            continue;
        }
        field->read(static_cast<Object*>(asset), value, context);
    }
    RunContentChecks(*type, *asset, node, context);
    return asset;
}

Object* Content::Asset(std::string_view path, const TypeInfo& wanted, LoadContext* outer) {
    std::vector<ContentError>& errors = outer ? outer->Errors() : _errors;
    // The type is tested on each request, cached or not, since callers may want different ones. A
    // mismatch does not mark the path as failed, so a request for the right type still gets the
    // asset.
    auto check = [&](Object* asset) -> Object* {
        if (asset && !asset->GetType().IsA(wanted)) {
            errors.push_back({std::string(path),
                              fmt::format("is a {}, not a {}", asset->GetType().Name(), wanted.Name())});
            return nullptr;
        }
        return asset;
    };
    if (auto it = _assets.find(path); it != _assets.end()) return check(it->second);
    if (_failed.count(path)) return nullptr;
    if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
        errors.push_back({std::string(path), "a cycle of assets: " + CycleThrough(path)});
        return nullptr;
    }
    if (!Exists(path)) {
        errors.push_back({std::string(path), "there is no such file in the content folder"});
        _failed.emplace(path);
        return nullptr;
    }
    const std::string extension = Extension(path);
    Object* asset = nullptr;
    if (extension == "yaml") {
        LoadContext context(*this, errors, ResolveReference);
        if (outer) context.TemplateChain() = outer->TemplateChain();
        _loading.emplace_back(path);
        try {
            const ContentNode node = ParseFile(path);
            asset = LoadDataAsset(std::string(path), node, context);
        } catch (const std::exception& e) {
            errors.push_back(ErrorOf(path, e));
        }
        context.RunDeferred();
        _loading.pop_back();
        if (asset) RunAuthoring(context, _world);
    } else if (auto loader = FileLoaders().find(extension); loader != FileLoaders().end()) {
        try {
            asset = loader->second(_world, std::string(path), FileOf(path));
            if (auto* named = dynamic_cast<class Asset*>(asset)) {
                named->SetAssetPath(std::string(path));
                named->SetName(fs::path(path).stem().string());
            }
        } catch (const std::exception& e) {
            errors.push_back(ErrorOf(path, e));
        }
    } else {
        errors.push_back({std::string(path), fmt::format("no loader reads .{} files", extension)});
    }
    // Only a missing asset counts as failed. Unlike a template, an asset with errors in its fields
    // is kept and cached.
    if (!asset) {
        _failed.emplace(path);
        return nullptr;
    }
    // Cached before the type test, so asking with the wrong type does not cause a second load
    // later.
    _assets.emplace(std::string(path), asset);
    return check(asset);
}

std::vector<GameObject*> Content::BuildScene(std::string_view path, Scene& scene,
                                             std::vector<ContentError>& errors) {
    std::vector<GameObject*> roots;
    ContentNode node;
    try {
        node = ParseFile(path);
    } catch (const std::exception& e) {
        errors.push_back(ErrorOf(path, e));
        return roots;
    }
    LoadContext context(*this, errors, ResolveReference);
    const ContentNode* objects = node.IsMap() ? node.Find("objects") : nullptr;
    if (!objects || !objects->IsList()) {
        context.Error(node, "a scene is a map with `objects:`, a list of objects");
        return roots;
    }
    for (const auto* unread : node.UnreadEntries())
        context.Error(unread->second, "a scene has no key " + unread->first);
    for (const ContentNode& entry : objects->Items()) {
        // An entry that fails is left out, and the objects after it are still built.
        if (GameObject* root = ReadObject(entry, &scene, nullptr, false, context)) roots.push_back(root);
    }
    // Postponed work waits until the scene's objects are all built, and authoring waits for that
    // work.
    context.RunDeferred();
    RunAuthoring(context, _world);
    // Loads made without an outer context leave their errors in Content; they are moved to the
    // caller's list here.
    for (ContentError& error : TakeErrors()) errors.push_back(std::move(error));
    return roots;
}

std::vector<ContentError> Content::TakeErrors() { return std::exchange(_errors, {}); }

std::vector<ContentError> Content::CheckAll() {
    std::vector<ContentError> errors = TakeErrors();
    std::vector<std::string> files;
    std::error_code error;
    // The chain starts with the real root, so a link back to the root is found to be a loop at
    // once.
    std::vector<fs::path> chain{fs::canonical(_root, error)};
    if (error) {
        errors.push_back({_root, fmt::format("the content folder cannot be read: {}", error.message())});
    } else {
        // Linked folders are walked as the content reads them; the chain of real folders stops a loop.
        WalkContent(_root, _root, chain, files, errors, _failed);
    }
    if (Games().empty())
        errors.push_back({_root, "the content folder holds no game (a folder with a build.yaml)"});
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        const std::string extension = Extension(file);
        const std::string name = fs::path(file).filename().string();
        if (file == "project.yaml") continue;
        if (name == "build.yaml") {
            try {
                const BuildInfo build = Build(fs::path(file).parent_path().string(), &errors);
                for (const std::string& scene : build.scenes) {
                    if (!Exists(scene))
                        errors.push_back({file, fmt::format("the scene {} does not exist", scene)});
                }
            } catch (const std::exception& e) {
                errors.push_back(ErrorOf(file, e));
            }
            continue;
        }
        if (extension == "yaml") {
            ContentNode node;
            try {
                // Parsed here to tell the kinds apart: `objects` makes a scene, `type` a data
                // asset, and the rest are tried as templates. A file that does not parse is marked
                // as failed, so a later request for it does not report it again.
                node = ParseFile(file);
            } catch (const std::exception& e) {
                errors.push_back(ErrorOf(file, e));
                _failed.emplace(file);
                continue;
            }
            LoadContext probe(*this, errors, ResolveReference);
            if (node.IsMap() && node.Has("objects")) {
                Scene& scene = _world.CreateScene("check:" + file);
                // The scene is built only for the errors it yields, so its objects are destroyed
                // right away.
                for (GameObject* root : BuildScene(file, scene, errors)) _world.DestroyImmediate(root);
            } else if (node.IsMap() && node.Has("type")) {
                // Asks for Object, the base type, so the kind of asset does not matter here.
                Asset(file, TypeOf<Object>(), &probe);
            } else {
                Template(file, &probe);
            }
        } else if (FileLoaders().count(extension)) {
            LoadContext probe(*this, errors, ResolveReference);
            Asset(file, TypeOf<Object>(), &probe);
        }
    }
    for (ContentError& error : TakeErrors()) errors.push_back(std::move(error));
    return errors;
}

}  // namespace engine
