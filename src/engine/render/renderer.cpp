/*
 * Keeps one list of live renderers, which each joins when constructed and leaves when destroyed.
 */
#include "engine/render/renderer.h"

namespace {

std::vector<Renderer*>& Renderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

Renderer::Renderer() { Renderers().push_back(this); }

Renderer::~Renderer() { std::erase(Renderers(), this); }

const std::vector<Renderer*>& Renderer::All() { return Renderers(); }
