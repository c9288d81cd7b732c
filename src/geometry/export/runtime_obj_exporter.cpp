/*
 * Builds the text of an OBJ file in memory and writes it together with its MTL file. Export
 * prepares the folder and picks a name, then MeshToFile resets the index offsets, gathers the text
 * and materials of the mesh through MeshToString, and writes both files. The offsets are kept in
 * the world's statics and run on from mesh to mesh, so PrepareFileWrite has to come before the
 * first mesh of each file. Failures are logged and come back as false or as empty text.
 */
#include "geometry/export/runtime_obj_exporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/world/world.h"

using engine::Vector3;

namespace {

// The offsets count the entries already written to the current file, because OBJ indices run
// through the whole file. All three grow by the same vertex count and so stay equal, which the
// face lines rely on.
struct ExporterStatics {
    bool isOverwritingExistingFiles = false;
    int vertexOffset = 0;
    int normalOffset = 0;
    int uvOffset = 0;
};

ExporterStatics& Statics() { return engine::World::Current().Statics<ExporterStatics>(); }

// Seven significant digits and a full stop, whatever the locale.
std::string Number(float value) { return fmt::format("{:.7g}", value); }

// Names go into "g", "usemtl" and "newmtl" lines: a line break would start a line of its own.
std::string OneLine(std::string name) {
    std::erase_if(name, [](char c) { return c == '\n' || c == '\r'; });
    return name;
}

// The cast to unsigned matters where char is signed: the bytes of a non-ASCII UTF-8 name would be
// negative there, count as below 0x20 and get the name refused.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

bool WriteText(const std::string& path, const std::string& text) {
    // Binary mode keeps line ends as a single "\n" on Windows too; an existing file is emptied
    // first.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed before the check, because buffered text may reach the disk only now, and a full disk
    // would otherwise go unnoticed.
    file.close();
    return !file.fail();
}

// The overload with an error code does not throw; a path that cannot be queried counts as absent.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool WriteObjAndMtl(std::span<const engine::MeshFilter* const> filters, const std::string& folder,
                    const std::string& filename) {
    // The name goes into both the path and the mtllib line, so it is checked before either is
    // built.
    if (!IsPlainFileName(filename)) {
        engine::Log::Error(fmt::format("Refused the file name \"{}\": it must not hold separators or control "
                                       "characters",
                                       OneLine(filename)),
                           nullptr);
        return false;
    }
    auto materials = RuntimeObjExporter::PrepareFileWrite();
    std::string text = "mtllib ./" + filename + ".mtl\n";
    // All text is gathered before a file is opened, so a missing filter, mesh or material leaves
    // nothing new on disk.
    for (const engine::MeshFilter* mf : filters) {
        if (!mf) {
            engine::Log::Error("Missing mesh filter in the export list", nullptr);
            return false;
        }
        const std::string part = RuntimeObjExporter::MeshToString(*mf, materials);
        // Empty can only mean failure, since the text of an exported mesh starts with its "g"
        // line.
        if (part.empty()) return false;
        text += part;
    }
    const std::string base = folder + "/" + filename;
    if (!WriteText(base + ".obj", text)) {
        engine::Log::Error(fmt::format("Failed to write {}.obj", base), nullptr);
        return false;
    }
    // The OBJ is already written here, so a failure now returns false but leaves that file in
    // place.
    return RuntimeObjExporter::MaterialsToFile(materials, folder, filename);
}

}  // namespace

bool RuntimeObjExporter::IsOverwritingExistingFiles() { return Statics().isOverwritingExistingFiles; }
void RuntimeObjExporter::SetIsOverwritingExistingFiles(bool overwrite) {
    Statics().isOverwritingExistingFiles = overwrite;
}
int RuntimeObjExporter::VertexOffset() { return Statics().vertexOffset; }

void RuntimeObjExporter::Clear() {
    auto& s = Statics();
    s.vertexOffset = s.normalOffset = s.uvOffset = 0;
}

// Offsets and material list both belong to a single file, so they start afresh together.
RuntimeObjExporter::MaterialList RuntimeObjExporter::PrepareFileWrite() {
    Clear();
    return {};
}

bool RuntimeObjExporter::CreateTargetFolder(const std::string& targetFolder) {
    std::error_code error;
    std::filesystem::create_directories(targetFolder, error);
    // The return value of create_directories is no use here, as it is also false for a folder that
    // already exists.
    return !error && std::filesystem::is_directory(targetFolder, error);
}

std::string RuntimeObjExporter::MeshToString(const engine::MeshFilter& mf, MaterialList& materialList) {
    const engine::Mesh* mesh = mf.Mesh().Get();
    if (!mesh) {
        engine::Log::Error(fmt::format("{} has no mesh to export", mf.GetGameObject().Name()), &mf);
        return {};
    }
    const auto* renderer = mf.GetComponent<engine::MeshRenderer>();
    std::vector<std::string> materialNames;
    // Every submesh's material is checked before the offsets or the material list change, so a
    // refused mesh leaves both as they were.
    for (int s = 0; s < mesh->SubmeshCount(); ++s) {
        const auto& materials =
            renderer ? renderer->Materials() : std::vector<engine::Ref<engine::Material>>{};
        const engine::Material* material =
            static_cast<size_t>(s) < materials.size() ? materials[static_cast<size_t>(s)].Get() : nullptr;
        if (!material) {
            engine::Log::Error(fmt::format("{} has no material for submesh {}", mf.GetGameObject().Name(), s),
                               &mf);
            return {};
        }
        // The cleaned name serves the usemtl line and the material list alike, so it matches the
        // newmtl line written later.
        materialNames.push_back(OneLine(material->Name()));
    }

    const engine::Transform& transform = mf.GetTransform();
    const int count = mesh->VertexCount();
    std::string text = "g " + OneLine(mf.GetGameObject().Name()) + "\n";
    for (const Vector3& p : mesh->Vertices()) {
        const Vector3 w = transform.TransformPoint(p);
        // Negating x mirrors the mesh, which also turns its triangles inside out; the face lines
        // make up for that by swapping two corners.
        text += fmt::format("v {} {} {}\n", Number(-w.x), Number(w.y), Number(w.z));
    }
    text += "\n";
    // Faces name a normal and a texture coordinate per corner: a mesh without them gets zero entries.
    const auto& normals = mesh->Normals();
    for (int i = 0; i < count; ++i) {
        // Only the rotation applies to a normal, as a direction must not be moved by the object's
        // position. x is negated as for the vertices.
        const Vector3 n =
            normals.empty() ? Vector3(0.0f) : transform.Rotation() * normals[static_cast<size_t>(i)];
        text += fmt::format("vn {} {} {}\n", Number(-n.x), Number(n.y), Number(n.z));
    }
    text += "\n";
    const auto& uv = mesh->Uv();
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 t = uv.empty() ? engine::Vector2(0.0f) : uv[static_cast<size_t>(i)];
        text += fmt::format("vt {} {}\n", Number(t.x), Number(t.y));
    }
    auto& s = Statics();
    for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
        const std::string& name = materialNames[static_cast<size_t>(submesh)];
        text += fmt::format("\nusemtl {}\nusemap {}\n", name, name);
        if (std::none_of(materialList.begin(), materialList.end(),
                         [&](const ObjMaterial& m) { return m.Name == name; }))
            materialList.push_back({name, {}});
        const auto& triangles = mesh->Triangles(submesh);
        // Written with i + 2 so that an empty list ends at once without unsigned wrap-around, and
        // an incomplete last triple is left out.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // OBJ counts from 1. With 24 vertices already in the file, triangle 0, 1, 2 gives a =
            // 25, b = 26, c = 27 and the line "f 26/26/26 25/25/25 27/27/27". Each corner uses one
            // number for position, texture coordinate and normal.
            const long long a = triangles[i] + s.vertexOffset + 1LL;
            const long long b = triangles[i + 1] + s.normalOffset + 1LL;
            const long long c = triangles[i + 2] + s.uvOffset + 1LL;
            text += fmt::format("f {1}/{1}/{1} {0}/{0}/{0} {2}/{2}/{2}\n", a, b, c);
        }
    }
    // Advanced only after the faces, which need the count of the meshes before this one.
    s.vertexOffset += count;
    s.normalOffset += count;
    s.uvOffset += count;
    return text;
}

bool RuntimeObjExporter::MaterialsToFile(const MaterialList& materialList, const std::string& folder,
                                         const std::string& filename) {
    std::string text;
    for (const ObjMaterial& material : materialList) {
        text += "\nnewmtl " + OneLine(material.Name) + "\n";
        // Only the name comes from the scene; each material gets the same fixed grey values.
        text += "Ka  0.6 0.6 0.6\nKd  0.6 0.6 0.6\nKs  0.9 0.9 0.9\nd  1.0\nNs  0.0\nillum 2\n\n\n\n";
    }
    const std::string path = folder + "/" + filename + ".mtl";
    if (!WriteText(path, text)) {
        engine::Log::Error(fmt::format("Failed to write {}", path), nullptr);
        return false;
    }
    return true;
}

bool RuntimeObjExporter::MeshToFile(const engine::MeshFilter& mf, const std::string& folder,
                                    const std::string& filename) {
    const engine::MeshFilter* one[] = {&mf};
    return WriteObjAndMtl(one, folder, filename);
}

bool RuntimeObjExporter::MeshesToFile(std::span<const engine::MeshFilter* const> mf,
                                      const std::string& folder, const std::string& filename) {
    return WriteObjAndMtl(mf, folder, filename);
}

// Without overwriting, a number is added from the first file on: "chair" becomes "chair0", or
// "chair1" if either file of the "chair0" pair exists. With overwriting, the name is used as
// given.
bool RuntimeObjExporter::Export(const engine::MeshFilter& mf, const std::string& folderName,
                                const std::string& fileName) {
    if (!CreateTargetFolder(folderName)) {
        engine::Log::Error("Error! Failed to create target folder!", nullptr);
        return false;
    }
    std::string name = fileName;
    if (!IsOverwritingExistingFiles()) {
        // Both files of a pair must be free, or a numbered OBJ would overwrite a stray MTL.
        const std::string base = folderName + "/" + fileName;
        int n = 0;
        while (Exists(fmt::format("{}{}.obj", base, n)) || Exists(fmt::format("{}{}.mtl", base, n))) ++n;
        name = fmt::format("{}{}", fileName, n);
    }
    if (!MeshToFile(mf, folderName, name)) return false;
    engine::Log::Info("Object " + name + " successfully exported.", nullptr);
    return true;
}

bool RuntimeObjExporter::Export(std::span<const engine::MeshFilter* const> mf, const std::string& folderName,
                                const std::string& fileName) {
    std::string name = fileName;
    if (!IsOverwritingExistingFiles()) {
        const std::string base = folderName + "/" + fileName;
        int n = 0;
        while (Exists(fmt::format("{}{}_part1.obj", base, n))) ++n;
        name = fmt::format("{}{}_part", fileName, n);
    }
    bool ok = true;
    for (size_t i = 0; i < mf.size(); ++i) {
        // An unset entry ends the whole run; the files of the meshes before it stay.
        if (!mf[i]) {
            engine::Log::Error("Missing mesh filter in the export list", nullptr);
            return false;
        }
        // The call stands before "&& ok", so one failed mesh does not keep the later ones from
        // being written, yet the result stays false.
        ok = Export(*mf[i], folderName, fmt::format("{}{}", name, i)) && ok;
    }
    return ok;
}
