// The one place that names the GL header, with two shorthands. For .cpp files under engine/render/ only.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

template <class T>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Bytes reach the shader as fractions of 255.
template <class Vertex>
void SetAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound vertex buffer as a pointer.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}
