/*
 * Uploads a mesh and records in a vertex array how its vertices and the shared per-copy data are
 * read. The constructor does all the uploading; DrawInstances then only moves the instance
 * pointers to the wanted run of copies and draws. The instance buffer is borrowed: the destructor
 * leaves it alone, and it must still exist at each draw.
 */
#include "platform/worlddraw/GpuMesh.h"

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/render/Mesh.h"
#include "platform/worlddraw/DrawInstance.h"

namespace engine {

namespace {

// Attribute locations, as the world shader declares them.
enum Location : GLuint { kPosition, kNormal, kColor, kUv, kInstance };
// 64 bytes at 16 a vector make 4, so the copies use locations 4 to 7.
constexpr GLuint kInstanceVectors = sizeof(DrawInstance) / (4 * sizeof(float));

// GL takes a byte offset into the bound buffer in the form of a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The attribute reads from whichever buffer is bound to GL_ARRAY_BUFFER at this call, so the
// vertex buffer must be bound first.
void VertexAttribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offset));
}

// Points the instance attributes at the copies from `first` on (GL 3.3 has no base instance).
void PointInstancesAt(std::size_t first) {
    // With `first` = 10 the four vectors start at bytes 640, 656, 672 and 688.
    for (GLuint i = 0; i < kInstanceVectors; ++i)
        glVertexAttribPointer(kInstance + i, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                              Offset(first * sizeof(DrawInstance) + i * 4 * sizeof(float)));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, unsigned instanceBuffer)
    : instanceBuffer_(instanceBuffer), indexCount_(mesh.indices.size()), radius_(mesh.Radius()) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    VertexAttribute(kPosition, 3, offsetof(MeshVertex, position));
    VertexAttribute(kNormal, 3, offsetof(MeshVertex, normal));
    VertexAttribute(kColor, 4, offsetof(MeshVertex, color));
    VertexAttribute(kUv, 2, offsetof(MeshVertex, uv));
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers this binding, so it must be bound by now; DrawInstances relies on
    // it for its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount_ * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // The vertex attributes set above keep their own buffer; only pointers set from here on read
    // the instances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 0; i < kInstanceVectors; ++i) {
        glEnableVertexAttribArray(kInstance + i);
        // A divisor of 1 moves on once per copy instead of once per vertex.
        glVertexAttribDivisor(kInstance + i, 1);
    }
    PointInstancesAt(0);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

bool GpuMesh::DrawInstances(std::size_t first, std::size_t count) const {
    if (indexCount_ == 0 || count == 0) return false;
    glBindVertexArray(vertexArray_);
    // The vertex array does not restore this binding, and PointInstancesAt needs it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    PointInstancesAt(first);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    return true;
}

}  // namespace engine
