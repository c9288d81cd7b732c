// RuntimeObjExporter: writes meshes of the running scene, in world coordinates, to OBJ files with a
// companion MTL material file.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"

// The running index offsets and the overwrite flag belong to the world, like any static of the game.
class RuntimeObjExporter {
public:
    struct ObjMaterial {
        std::string Name;
        std::string TextureName;  // never filled: no texture line is written
    };
    // Materials of one file, in order of first use; a name already present is ignored.
    using MaterialList = std::vector<ObjMaterial>;

    static bool IsOverwritingExistingFiles();
    static void SetIsOverwritingExistingFiles(bool overwrite);
    static int VertexOffset();

    // Creates the folder, picks a free name (unless overwriting) and logs the result; false on failure.
    static bool Export(const engine::MeshFilter& mf, const std::string& folderName,
                       const std::string& fileName);
    // Each mesh to its own numbered file pair.
    static bool Export(std::span<const engine::MeshFilter* const> mf, const std::string& folderName,
                       const std::string& fileName);
    // folder/filename.obj and folder/filename.mtl for one mesh, or for all in array order with the offsets
    // running on. The name must be a plain file name: separators and control characters are refused.
    static bool MeshToFile(const engine::MeshFilter& mf, const std::string& folder,
                           const std::string& filename);
    static bool MeshesToFile(std::span<const engine::MeshFilter* const> mf, const std::string& folder,
                             const std::string& filename);
    // The OBJ text of one mesh; records its materials and advances the offsets. Empty, with an error
    // logged, for a filter without a mesh or a submesh without a material.
    static std::string MeshToString(const engine::MeshFilter& mf, MaterialList& materialList);
    static bool MaterialsToFile(const MaterialList& materialList, const std::string& folder,
                                const std::string& filename);
    static MaterialList PrepareFileWrite();
    static void Clear();
    static bool CreateTargetFolder(const std::string& targetFolder);
};
