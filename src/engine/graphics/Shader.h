// A fragment shader together with the engine's one vertex shader. Needs the drawing context.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

struct Vertex {
    Vec2 position;  // In pixels of the viewport.
    Vec2 texCoord;
    Color color;  // Premultiplied.
};

class Shader {
public:
    enum class Standard { Solid, Textured, AlphaTest, Count };

    static const Shader& get(Standard kind);
    static void unloadStandard();

    // One that does not build is logged under its name.
    Shader(std::string_view name, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    bool isValid() const { return program_ != 0; }
    void use(Size viewport) const;
    // These are for the shader in use.
    void set(const char* uniform, float value) const;
    void set(const char* uniform, Size value) const;
    static void drawTriangles(std::span<const Vertex> vertices);
    // The same in two parts, for several draws from one array: the array, which must outlive the draws, and then each
    // draw of a part of it.
    static void setVertices(std::span<const Vertex> vertices);
    static void drawTriangles(std::size_t first, std::size_t count);

private:
    unsigned program_ = 0;
};
