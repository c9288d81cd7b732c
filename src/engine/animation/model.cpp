/*
 * Turns a .gltf or .glb file into a Model and the Model into game objects. Load parses the file
 * through tinygltf, with file callbacks that keep buffers and pictures inside the content folder,
 * then decodes meshes, nodes and skins through Reader, mirroring them into the engine's
 * left-handed space. Bad data throws with the file's name before any asset is created. Template
 * later builds the object hierarchy from the stored nodes and caches it, and Instantiate makes
 * objects from that template, so Load must have filled the model first.
 */
#include "engine/animation/model.h"

#include <tiny_gltf.h>

#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/content.h"
#include "engine/device/regular_file.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world_base.h"

namespace engine {

// No fields are described: Load fills the model's data from the file instead.
DESCRIBE(Model, Asset) {}

// Returns the first match when two shapes share a name, and -1 when there is none. The match is
// exact, including case.
int ModelMesh::BlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// What one model may hold: its files' sizes, and how deep its description and its node tree nest (each
// is walked by recursion, here or in the parser).
constexpr size_t kMaxModelFileBytes = 64u << 20;
constexpr int kMaxJsonDepth = 256;
// Counted in steps up the parents: a node with 256 ancestors passes, one with 257 is refused.
constexpr int kMaxNodeDepth = 256;

// glTF is right-handed; mirroring x makes it ours. Rotations lose the sign of their y and z parts, matrices
// are mirrored on both sides, and triangles change winding.
Vector3 Mirror(const Vector3& v) { return {-v.x, v.y, v.z}; }
// A turn about x stays as it is, while one about y or z reverses: (w 0.7, y 0.7) becomes (w 0.7, y
// -0.7).
Quaternion Mirror(const Quaternion& q) { return Quaternion(q.w, q.x, -q.y, -q.z); }
Matrix4 Mirror(const Matrix4& m) {
    // The flip is its own inverse, so the product is the same transform expressed in mirrored
    // space. A translation column of (1, 2, 3) comes out as (-1, 2, 3).
    const Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f));
    return flip * m * flip;
}

// Checked access to the accessors of one parsed file. Floats and Integers both go through Walk,
// which tests the layout and bounds once for the whole accessor, and through Component, which
// decodes a single value. Every failure leaves by Fail.
class Reader {
public:
    Reader(const tinygltf::Model& gltf, const std::string& file) : _gltf(gltf), _file(file) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(fmt::format("{}: {}", _file, what));
    }

    // Every element of an accessor as `width` floats, normalised integers turned to 0..1.
    std::vector<float> Floats(int index, int width) const {
        const tinygltf::Accessor& accessor = Accessor(index);
        // The width must match exactly, because callers cut the flat result into groups of that
        // size without looking at the accessor again.
        if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type)) != width) {
            Fail(fmt::format("accessor {} has {} components where {} were expected", index,
                             tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type)), width));
        }
        std::vector<float> out;
        Walk(accessor, index, out, width, [&](const unsigned char* element, size_t i) {
            for (int c = 0; c < width; ++c) out[i * width + c] = Component(accessor, element, c, true);
        });
        return out;
    }

    // Whole numbers (indices, joints).
    std::vector<uint32_t> Integers(int index, int width) const {
        const tinygltf::Accessor& accessor = Accessor(index);
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ||
            tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type)) != width) {
            Fail(fmt::format("accessor {} does not hold whole numbers in groups of {}", index, width));
        }
        std::vector<uint32_t> out;
        Walk(accessor, index, out, width, [&](const unsigned char* element, size_t i) {
            for (int c = 0; c < width; ++c) {
                // Normalising is off here, so joint 3 stored in a byte stays 3 even if the
                // accessor is marked normalised, rather than becoming 3/255.
                out[i * width + c] = static_cast<uint32_t>(Component(accessor, element, c, false));
            }
        });
        return out;
    }

    // Gives the number of elements without decoding them, so callers can compare stream lengths
    // before they read a stream.
    size_t Count(int index) const { return Accessor(index).count; }

private:
    const tinygltf::Accessor& Accessor(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _gltf.accessors.size()) {
            Fail(fmt::format("there is no accessor {}", index));
        }
        return _gltf.accessors[index];
    }

    // Sizes `out` for `width` values an element once the accessor is known to fit in its buffer, so a
    // count that the file cannot back is refused before anything is allocated for it.
    template <class T, class F>
    void Walk(const tinygltf::Accessor& accessor, int index, std::vector<T>& out, int width,
              F&& visit) const {
        if (accessor.sparse.isSparse) Fail(fmt::format("accessor {} is sparse, which is not read", index));
        if (accessor.bufferView < 0 || static_cast<size_t>(accessor.bufferView) >= _gltf.bufferViews.size()) {
            Fail(fmt::format("accessor {} has no buffer view", index));
        }
        const tinygltf::BufferView& view = _gltf.bufferViews[accessor.bufferView];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= _gltf.buffers.size()) {
            Fail(fmt::format("buffer view {} has no buffer", accessor.bufferView));
        }
        const std::vector<unsigned char>& data = _gltf.buffers[view.buffer].data;
        // The stride is the distance between element starts, the size what one element occupies.
        // Positions interleaved with normals have a stride of 24 bytes but a size of 12; tightly
        // packed ones have 12 for both.
        const int stride = accessor.ByteStride(view);
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType)) *
                         tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        if (stride <= 0 || size <= 0) Fail(fmt::format("accessor {} has an unknown layout", index));
        const size_t start = view.byteOffset + accessor.byteOffset;
        // A view can claim more bytes than its buffer really holds, so the smaller of the two ends
        // counts.
        const size_t limit = std::min(view.byteOffset + view.byteLength, data.size());
        // The division comes first so that a huge count is caught before it is multiplied by the
        // stride, which could wrap around. With 36 bytes left and a stride and size of 12, three
        // elements end exactly at 36 and pass; four pass the division (3 > 3 is false) but end at
        // 48 and fail the second test.
        if (start > limit || (accessor.count > 0 && (accessor.count - 1) > (limit - start) / stride) ||
            (accessor.count > 0 && start + (accessor.count - 1) * stride + size > limit)) {
            Fail(fmt::format("accessor {} reads past the end of its buffer ({} elements)", index,
                             accessor.count));
        }
        out.resize(accessor.count * static_cast<size_t>(width));
        for (size_t i = 0; i < accessor.count; ++i) visit(data.data() + start + i * stride, i);
    }

    static float Component(const tinygltf::Accessor& accessor, const unsigned char* element, int c,
                           bool normalise) {
        // The argument serves only to pick the type to read. The bytes are copied out because an
        // element need not be aligned for that type.
        const auto read = [&](auto zero) {
            decltype(zero) value;
            std::memcpy(&value, element + c * sizeof(value), sizeof(value));
            return value;
        };
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return read(0.0f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
                const float v = static_cast<float>(read(uint8_t{}));
                return normalise && accessor.normalized ? v / 255.0f : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                const float v = static_cast<float>(read(uint16_t{}));
                return normalise && accessor.normalized ? v / 65535.0f : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return static_cast<float>(read(uint32_t{}));
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                // Signed values have one more step below zero than above: a normalised -128 gives
                // -128/127, about -1.008, which is raised to -1.
                return std::max(
                    static_cast<float>(read(int8_t{})) / (normalise && accessor.normalized ? 127.0f : 1.0f),
                    -1.0f);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return std::max(static_cast<float>(read(int16_t{})) /
                                    (normalise && accessor.normalized ? 32767.0f : 1.0f),
                                -1.0f);
            default:
                return 0.0f;
        }
    }

    // Both are references, so the parsed model and the file name must outlive the reader.
    const tinygltf::Model& _gltf;
    const std::string& _file;
};

// Positions, normals and blend shape deltas all mirror the same way, as each is a plain vector
// whose x changes sign.
std::vector<Vector3> Vectors3(const Reader& reader, int accessor, bool mirror) {
    const std::vector<float> flat = reader.Floats(accessor, 3);
    std::vector<Vector3> out(flat.size() / 3);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = {flat[3 * i], flat[3 * i + 1], flat[3 * i + 2]};
        if (mirror) out[i] = Mirror(out[i]);
    }
    return out;
}

// Returns -1 for an absent attribute, which callers test for before using the result as an
// accessor index.
int Attribute(const tinygltf::Primitive& primitive, const char* name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

// Joins all primitives of a glTF mesh into one set of vertex streams, with one submesh of indices
// for each primitive. Each stream that is kept therefore has to grow by the same number of
// vertices per primitive, which is why lengths are checked at every step.
ModelMesh ReadMesh(const tinygltf::Mesh& source, const Reader& reader) {
    ModelMesh mesh;
    mesh.name = source.name;
    std::vector<std::string> targetNames;
    if (source.extras.Has("targetNames")) {
        const tinygltf::Value& names = source.extras.Get("targetNames");
        for (size_t i = 0; i < names.ArrayLen(); ++i) {
            // An entry that is not a string still takes its place as an empty name, so later names
            // keep their positions; the empty one is replaced by a numbered name below.
            targetNames.push_back(names.Get(static_cast<int>(i)).IsString()
                                      ? names.Get(static_cast<int>(i)).Get<std::string>()
                                      : "");
        }
    }
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // A mode of -1 means that none was set, and glTF's default is triangles.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            reader.Fail(fmt::format("mesh '{}' has a primitive that is not triangles", source.name));
        }
        const int positionAccessor = Attribute(primitive, "POSITION");
        if (positionAccessor < 0)
            reader.Fail(fmt::format("mesh '{}' has a primitive without positions", source.name));
        // Taken before this primitive's vertices are appended: it is the offset that turns the
        // primitive's own indices into indices of the joined mesh.
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        const std::vector<Vector3> positions = Vectors3(reader, positionAccessor, true);
        const size_t count = positions.size();
        const bool first = base == 0;
        mesh.positions.insert(mesh.positions.end(), positions.begin(), positions.end());

        // Optional streams are kept only when every primitive has them.
        const auto append3 = [&](std::vector<Vector3>& stream, int accessor) {
            // Once a primitive lacks the stream it is cleared, and since later primitives find it
            // empty they do not start it again. A partial stream would no longer line up with the
            // positions.
            if (accessor >= 0 && (first || !stream.empty())) {
                if (reader.Count(accessor) != count)
                    reader.Fail(fmt::format("mesh '{}' has streams of unequal length", source.name));
                const std::vector<Vector3> values = Vectors3(reader, accessor, true);
                stream.insert(stream.end(), values.begin(), values.end());
            } else {
                stream.clear();
            }
        };
        append3(mesh.normals, Attribute(primitive, "NORMAL"));
        if (const int uvAccessor = Attribute(primitive, "TEXCOORD_0");
            uvAccessor >= 0 && (first || !mesh.uv.empty())) {
            if (reader.Count(uvAccessor) != count)
                reader.Fail(fmt::format("mesh '{}' has streams of unequal length", source.name));
            const std::vector<float> flat = reader.Floats(uvAccessor, 2);
            // glTF puts v = 0 at the top of a picture; ours is at the bottom.
            for (size_t i = 0; i < count; ++i) mesh.uv.push_back({flat[2 * i], 1.0f - flat[2 * i + 1]});
        } else {
            mesh.uv.clear();
        }
        const int jointAccessor = Attribute(primitive, "JOINTS_0");
        const int weightAccessor = Attribute(primitive, "WEIGHTS_0");
        // Joints and weights are of use only together, so a primitive missing either one drops
        // both for the whole mesh.
        if (jointAccessor >= 0 && weightAccessor >= 0 && (first || !mesh.joints.empty())) {
            if (reader.Count(jointAccessor) != count || reader.Count(weightAccessor) != count) {
                reader.Fail(fmt::format("mesh '{}' has streams of unequal length", source.name));
            }
            const std::vector<uint32_t> joints = reader.Integers(jointAccessor, 4);
            const std::vector<float> weights = reader.Floats(weightAccessor, 4);
            for (size_t i = 0; i < count; ++i) {
                std::array<uint16_t, 4> j{};
                for (int c = 0; c < 4; ++c) {
                    // Checked before the narrowing to 16 bits, where 65536 would silently turn
                    // into joint 0. Whether the joint exists in a skin can only be checked once
                    // the nodes are read.
                    if (joints[4 * i + c] > 0xFFFF)
                        reader.Fail(fmt::format("mesh '{}' names a joint out of range", source.name));
                    j[c] = static_cast<uint16_t>(joints[4 * i + c]);
                }
                mesh.joints.push_back(j);
                Vector4 w(weights[4 * i], weights[4 * i + 1], weights[4 * i + 2], weights[4 * i + 3]);
                const float sum = w.x + w.y + w.z + w.w;
                // Scales the weights to a sum of 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A
                // vertex with no weight at all would divide by zero, so it follows its first joint
                // fully.
                mesh.weights.push_back(sum > 0.0f ? w / sum : Vector4(1, 0, 0, 0));
            }
        } else {
            mesh.joints.clear();
            mesh.weights.clear();
        }

        std::vector<uint32_t> indices;
        if (primitive.indices >= 0) {
            indices = reader.Integers(primitive.indices, 1);
        } else {
            // Without indices the vertices are used in order, each three making a triangle.
            // Writing out 0, 1, 2 and so on lets the steps below treat both cases alike.
            indices.resize(count);
            for (size_t i = 0; i < count; ++i) indices[i] = static_cast<uint32_t>(i);
        }
        if (indices.size() % 3 != 0)
            reader.Fail(fmt::format("mesh '{}' has a primitive with a partial triangle", source.name));
        for (uint32_t& index : indices) {
            // Compared with this primitive's own count before the base is added; afterwards a bad
            // index could land on another primitive's vertices unnoticed. After 100 earlier
            // vertices, index 5 becomes 105.
            if (index >= count)
                reader.Fail(fmt::format("mesh '{}' has an index {} outside its {} vertices", source.name,
                                        index, count));
            index += base;
        }
        // Mirroring x turns every triangle inside out. Swapping two corners, so that (0, 1, 2)
        // becomes (0, 2, 1), makes it face outwards again.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        mesh.submeshes.push_back(std::move(indices));

        // The first primitive fixes the number and names of the shapes. The others must have as
        // many, because target t of each primitive extends the same shape t.
        if (first) {
            mesh.blendShapes.resize(primitive.targets.size());
            for (size_t t = 0; t < primitive.targets.size(); ++t) {
                mesh.blendShapes[t].name = t < targetNames.size() && !targetNames[t].empty()
                                               ? targetNames[t]
                                               : fmt::format("shape{}", t);
            }
        } else if (primitive.targets.size() != mesh.blendShapes.size()) {
            reader.Fail(fmt::format("mesh '{}' has primitives with different blend shapes", source.name));
        }
        for (size_t t = 0; t < primitive.targets.size(); ++t) {
            BlendShape& shape = mesh.blendShapes[t];
            const auto deltas = [&](const char* name, std::vector<Vector3>& stream, bool required) {
                const auto found = primitive.targets[t].find(name);
                if (found != primitive.targets[t].end()) {
                    if (reader.Count(found->second) != count)
                        reader.Fail(
                            fmt::format("mesh '{}' has a blend shape of the wrong length", source.name));
                    const std::vector<Vector3> values = Vectors3(reader, found->second, true);
                    stream.insert(stream.end(), values.begin(), values.end());
                } else if (required || !stream.empty()) {
                    // A target without position deltas leaves its vertices where they are. The
                    // zeros are still needed, so that the deltas of the next primitive start at
                    // the right vertex.
                    stream.resize(stream.size() + count, Vector3(0.0f));
                }
            };
            deltas("POSITION", shape.positionDeltas, true);
            deltas("NORMAL", shape.normalDeltas, false);
        }
    }
    // glTF weights run from 0 to 1 and are stored here as percentages, so 0.25 becomes 25. Shapes
    // without a weight stay at 0, and surplus weights are ignored.
    mesh.defaultWeights.assign(mesh.blendShapes.size(), 0.0f);
    for (size_t i = 0; i < source.weights.size() && i < mesh.defaultWeights.size(); ++i) {
        mesh.defaultWeights[i] = static_cast<float>(source.weights[i]) * 100.0f;
    }
    return mesh;
}

// Compares whole path components rather than characters, so /game/content2 is not within
// /game/content. A folder counts as within itself. Both paths must already be normalised, since a
// ".." is compared like any other name.
bool Within(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// Files a model names (its buffers and pictures) must lie inside the content folder. The written path
// must, and so must the file it leads to: a folder linked in at the content's top counts as inside (as
// the content's own paths do), but a link that leads elsewhere from within it does not.
struct ModelFolders {
    std::filesystem::path root;  // the content folder, absolute
    std::string model;           // the folder of the model file, as its buffers are joined to it
};

bool Inside(const std::string& file, void* folders) {
    const auto path = std::filesystem::absolute(file).lexically_normal();
    const auto& folder = static_cast<const ModelFolders*>(folders)->root;
    // Tests the written path first, without touching the disk; only a path that passes is resolved
    // through its links.
    if (!Within(folder, path)) return false;
    const auto relative = path.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") return false;
    std::error_code error;
    // For /game/content/pack/a.bin this resolves /game/content/pack. If pack is a link to
    // /data/pack, the file has to resolve to somewhere under /data/pack. Resolving needs an
    // existing path, so a missing one yields an error and false.
    const auto top = std::filesystem::canonical(folder / *relative.begin(), error);
    if (error) return false;
    const auto real = std::filesystem::canonical(path, error);
    return !error && Within(top, real);
}

// A file is looked for beside the model only, never in the current folder. One that would lie outside
// the content folder is never looked at: it "exists", so that reading it is refused with the reason.
bool Exists(const std::string& file, void* folders) {
    if (!file.starts_with(static_cast<const ModelFolders*>(folders)->model)) return false;
    return !Inside(file, folders) || tinygltf::FileExists(file, nullptr);
}

// Returns the name as given, with no expansion of "~" or variables, so the path that is checked is
// also the path that is read.
std::string KeepPath(const std::string& file, void*) { return file; }

bool GuardedRead(std::vector<unsigned char>* out, std::string* error, const std::string& file, void* root) {
    // The check is repeated here because Exists reports files outside the folder as present. This
    // is where they are turned down, with a message that ends up in the exception Load throws.
    if (!Inside(file, root)) {
        if (error) *error += fmt::format("'{}' is outside the content folder\n", file);
        return false;
    }
    try {
        const std::string bytes = ReadRegularFile(file, kMaxModelFileBytes);
        out->assign(bytes.begin(), bytes.end());
        // Only UnreadableFile becomes a false result; any other exception passes on through the
        // parser to Load's caller.
        return true;
    } catch (const UnreadableFile& failure) {
        if (error) *error += std::string(failure.what()) + "\n";
        return false;
    }
}

// How deep the arrays and objects of a JSON text nest, strings skipped.
int JsonDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // and brackets in the rest of it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The deepest level is kept apart from the current one: {"a":[1,{"b":2}]} reaches 3
            // and ends at 0.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The JSON part of a model file: all of a .gltf, the first chunk of a .glb.
std::string_view JsonOf(const std::string& bytes, bool binary) {
    if (!binary) return bytes;
    // A .glb starts with a 12-byte header, then the first chunk's length and type at 4 bytes each,
    // so its text begins at byte 20. Anything shorter gives an empty view, which counts as depth 0
    // and is left for the parser to refuse.
    if (bytes.size() < 20) return {};
    uint32_t length = 0;
    std::memcpy(&length, bytes.data() + 12, sizeof length);
    // A length beyond the end of the file is cut to what is there. The view points into the
    // caller's bytes, which must outlive it.
    return std::string_view(bytes).substr(20, length);
}

// Fills the write slot among the callbacks; loading has no need of it, so any call is an error.
bool RefuseWrite(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    if (error) *error += "models are never written\n";
    return false;
}

Object* LoadModelFile(WorldBase& world, const std::string& /*path*/, const std::string& file) {
    return &Model::Load(world, file);
}

// The variable exists to run the registration during static initialisation; its value is never
// read.
[[maybe_unused]] const bool kRegistered = [] {
    RegisterFileLoader("gltf", &LoadModelFile);
    RegisterFileLoader("glb", &LoadModelFile);
    return true;
}();

}  // namespace

// Everything is read and checked in local variables first, and the asset is created only after the
// last check. A file that fails therefore throws without leaving a half-filled Model in the world.
Model& Model::Load(WorldBase& world, const std::string& file) {
    tinygltf::TinyGLTF loader;
    ModelFolders folders{std::filesystem::absolute(world.GetContent().Root()).lexically_normal(),
                         std::filesystem::path(file).parent_path().string()};
    // A root written with a trailing slash has an empty last component, which Within would never
    // find in a file's path, so it is dropped here: /game/content/ becomes /game/content.
    if (!folders.root.has_filename()) folders.root = folders.root.parent_path();
    // The callbacks receive a pointer to this local, so it has to stay alive until the load calls
    // below are done.
    loader.SetFsCallbacks({&Exists, &KeepPath, &GuardedRead, &RefuseWrite, &folders});
    tinygltf::Model gltf;
    std::string error, warning;
    const bool binary = std::filesystem::path(file).extension() == ".glb";
    const std::string bytes = ReadRegularFile(file, kMaxModelFileBytes);
    // Has to come before parsing: the parser recurses into nested values, and a text nested too
    // deeply could exhaust the stack before it reported anything.
    if (JsonDepth(JsonOf(bytes, binary)) > kMaxJsonDepth) {
        throw std::runtime_error(
            fmt::format("{}: its description nests deeper than {} levels", file, kMaxJsonDepth));
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned int>(bytes.size());
    const bool read =
        binary ? loader.LoadBinaryFromMemory(&gltf, &error, &warning, data, size, folders.model)
               : loader.LoadASCIIFromString(&gltf, &error, &warning, bytes.data(), size, folders.model);
    if (!read) throw std::runtime_error(fmt::format("{}: not a readable glTF model: {}", file, error));
    const Reader reader(gltf, file);

    std::vector<ModelMesh> meshes;
    for (const tinygltf::Mesh& mesh : gltf.meshes) meshes.push_back(ReadMesh(mesh, reader));

    const int nodeCount = static_cast<int>(gltf.nodes.size());
    // Sized up front because a node writes to its children, which may come later in the list: node
    // 0 with child 3 sets the parent of node 3 before node 3 itself is read. The loop must
    // therefore not reset a node's parent.
    std::vector<ModelNode> nodes(nodeCount);
    for (int i = 0; i < nodeCount; ++i) {
        const tinygltf::Node& source = gltf.nodes[i];
        ModelNode& node = nodes[i];
        node.name = source.name.empty() ? fmt::format("node{}", i) : source.name;
        // Only the upper end is checked, as a negative index means that the node has no mesh; the
        // skin below works the same way.
        if (source.mesh >= static_cast<int>(meshes.size()))
            reader.Fail(fmt::format("node '{}' names no mesh", node.name));
        if (source.skin >= static_cast<int>(gltf.skins.size()))
            reader.Fail(fmt::format("node '{}' names no skin", node.name));
        node.mesh = source.mesh;
        node.skin = source.skin;
        Vector3 position(0.0f), scale(1.0f);
        Quaternion rotation = kIdentity;
        // The matrix is stored by columns. The fourth column is the position, the lengths of the
        // first three are the scale, and those columns divided by their lengths form the rotation.
        // A first column of (0, 2, 0) gives an x scale of 2 and the direction (0, 1, 0).
        if (source.matrix.size() == 16) {
            Matrix4 m;
            for (int c = 0; c < 16; ++c) glm::value_ptr(m)[c] = static_cast<float>(source.matrix[c]);
            position = Vector3(m[3]);
            scale = {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
            const glm::mat3 turn{Vector3(m[0]) / scale.x, Vector3(m[1]) / scale.y, Vector3(m[2]) / scale.z};
            rotation = glm::quat_cast(turn);
        }
        if (source.translation.size() == 3) {
            position = {static_cast<float>(source.translation[0]), static_cast<float>(source.translation[1]),
                        static_cast<float>(source.translation[2])};
        }
        if (source.rotation.size() == 4) {
            // glTF writes a rotation as x, y, z, w, while the constructor takes w first.
            rotation =
                Quaternion(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                           static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
        }
        if (source.scale.size() == 3) {
            scale = {static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]),
                     static_cast<float>(source.scale[2])};
        }
        node.position = Mirror(position);
        node.rotation = Mirror(glm::normalize(rotation));
        // Scale needs no mirroring: flipping x on both sides of a scale along the axes cancels
        // out.
        node.scale = scale;
        for (int child : source.children) {
            // A child that already has a parent is refused, so each node has at most one and the
            // walk up the parents below has a single path to follow.
            if (child < 0 || child >= nodeCount || child == i || nodes[child].parent >= 0) {
                reader.Fail(
                    fmt::format("node '{}' has a child that is missing or already placed", node.name));
            }
            nodes[child].parent = i;
            node.children.push_back(child);
        }
    }
    // A parent chain that returns to itself would never end; one too long would exhaust the stack of the
    // copy that builds the model's objects.
    for (int i = 0; i < nodeCount; ++i) {
        int steps = 0;
        for (int p = nodes[i].parent; p >= 0; p = nodes[p].parent) {
            // A chain without a cycle passes each node at most once, so more steps than nodes
            // prove a cycle. In a large file the depth limit may end the walk first.
            if (++steps > nodeCount) reader.Fail("the nodes form a cycle");
            if (steps > kMaxNodeDepth)
                reader.Fail(fmt::format("the nodes nest deeper than {} levels", kMaxNodeDepth));
        }
    }

    std::vector<ModelSkin> skins;
    for (const tinygltf::Skin& source : gltf.skins) {
        ModelSkin skin;
        skin.name = source.name;
        for (int joint : source.joints) {
            if (joint < 0 || joint >= nodeCount)
                reader.Fail(fmt::format("skin '{}' names a missing joint", source.name));
            // These are node indices. The joints stored with the vertices are positions in this
            // list instead, so its order must be kept.
            skin.joints.push_back(joint);
        }
        if (source.inverseBindMatrices >= 0) {
            const std::vector<float> flat = reader.Floats(source.inverseBindMatrices, 16);
            // There must be exactly one matrix of 16 floats for each joint, as bindPoses[j]
            // belongs to joints[j].
            if (flat.size() != 16 * skin.joints.size())
                reader.Fail(fmt::format("skin '{}' has a bind pose a joint", source.name));
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                Matrix4 m;
                std::copy_n(flat.begin() + static_cast<std::ptrdiff_t>(16 * j), 16, glm::value_ptr(m));
                skin.bindPoses.push_back(Mirror(m));
            }
        } else {
            // Without matrices each joint gets the identity, which is glTF's default and is
            // unchanged by mirroring.
            skin.bindPoses.assign(skin.joints.size(), Matrix4(1.0f));
        }
        skins.push_back(std::move(skin));
    }
    for (const ModelNode& node : nodes) {
        if (node.mesh < 0 || node.skin < 0) continue;
        // Checked per node, since a mesh names no skin itself and two nodes may pair the same mesh
        // with different skins. All four joints of a vertex must exist, even those with a weight
        // of 0.
        for (const auto& joints : meshes[node.mesh].joints) {
            for (uint16_t j : joints) {
                if (j >= skins[node.skin].joints.size()) {
                    reader.Fail(fmt::format("mesh '{}' names joint {} of a skin with {}",
                                            meshes[node.mesh].name, j, skins[node.skin].joints.size()));
                }
            }
        }
    }

    Model& model = world.CreateAsset<Model>();
    model._meshes = std::move(meshes);
    model._nodes = std::move(nodes);
    model._skins = std::move(skins);
    if (!gltf.scenes.empty()) {
        // Falls back to the first scene when the file names no default or one out of range.
        const int scene = gltf.defaultScene >= 0 && gltf.defaultScene < static_cast<int>(gltf.scenes.size())
                              ? gltf.defaultScene
                              : 0;
        for (int root : gltf.scenes[scene].nodes) {
            // A listed node that has a parent is left out, since it is built along with that
            // parent and would otherwise appear twice.
            if (root >= 0 && root < nodeCount && model._nodes[root].parent < 0) model._roots.push_back(root);
        }
    } else {
        // With no scenes at all, every node without a parent is a root.
        for (int i = 0; i < nodeCount; ++i) {
            if (model._nodes[i].parent < 0) model._roots.push_back(i);
        }
    }
    model.SetName(std::filesystem::path(file).stem().string());
    return model;
}

GameObject& Model::Template() {
    // Built on first use and reused while the reference still leads to an object; otherwise it is
    // built again.
    if (GameObject* built = _template.Get()) return *built;
    WorldBase& world = WorldBase::Current();
    GameObject& root = world.BuildObject(Name().empty() ? "Model" : Name(), nullptr, nullptr, true);
    // Indexed like the nodes. Entries stay null for nodes that no root of the chosen scene leads
    // to.
    std::vector<GameObject*> made(_nodes.size(), nullptr);
    const std::function<void(int, Transform&)> build = [&](int index, Transform& under) {
        const ModelNode& node = _nodes[index];
        GameObject& object = world.BuildObject(node.name, nullptr, &under, true);
        object.GetTransform().SetLocalPosition(node.position);
        object.GetTransform().SetLocalRotation(node.rotation);
        object.GetTransform().SetLocalScale(node.scale);
        made[index] = &object;
        // The recursion goes as deep as the node tree, which Load has limited to kMaxNodeDepth.
        for (int child : node.children) build(child, object.GetTransform());
    };
    for (int r : _roots) build(r, root.GetTransform());
    // Renderers wait for a second pass because a skin may name joints anywhere in the tree, and
    // all objects must exist before bones can refer to them.
    for (size_t i = 0; i < _nodes.size(); ++i) {
        const ModelNode& node = _nodes[i];
        if (!made[i] || node.mesh < 0) continue;
        std::vector<Ref<Transform>> bones;
        if (node.skin >= 0) {
            for (int joint : _skins[node.skin].joints) {
                // A joint outside the built scene leaves an empty reference rather than being
                // skipped, so that bone j still matches joint j of the skin and its bind pose.
                bones.emplace_back(made[joint] ? &made[joint]->GetTransform() : nullptr);
            }
        }
        auto& renderer =
            static_cast<SkinnedMeshRenderer&>(world.BuildComponent(*made[i], TypeOf<SkinnedMeshRenderer>()));
        renderer.SetMesh(this, node.mesh, node.skin);
        renderer.SetBones(std::move(bones));
    }
    // Stored only once the tree is complete, so a build that throws is not taken for a finished
    // template on the next call.
    _template = root;
    return root;
}

// The first call also pays for building the template; later ones reuse it.
GameObject& Model::Instantiate(Transform* parent) {
    return WorldBase::Current().Instantiate(Template(), parent);
}

}  // namespace engine
