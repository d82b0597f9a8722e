/*
 * Builds GPU programs from fragment sources and one shared vertex source, and draws triangles with
 * them. Standard shaders are built when first asked for and kept until unloadStandard. Attribute
 * slots are fixed before linking, so the static vertex calls fit whichever shader is in use. A
 * draw takes use(), then set(), then the vertices.
 */
#include "engine/graphics/Shader.h"

#include <GLES2/gl2.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/base/Log.h"

namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// Maps pixels to clip space, which runs from -1 to 1: in a viewport 800 wide, x = 0 gives -1, 400
// gives 0 and 800 gives 1.
constexpr std::string_view kVertexSource = R"(
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    uniform vec2 u_viewport;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        v_texCoord = a_texCoord;
        v_color = a_color;
        gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);
    })";

// Medium precision cannot address every pixel of a sheet, and a software rasteriser is slower at it too.
constexpr std::string_view kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    varying vec2 v_texCoord;
    varying vec4 v_color;
    uniform sampler2D u_texture;
    uniform float u_threshold;
)";

// AlphaTest also drops a pixel whose alpha equals the threshold, and paints the rest in the plain
// vertex colour, not the texture's.
std::string_view bodyOf(Shader::Standard kind) {
    switch (kind) {
        case Shader::Standard::Textured: return "gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;";
        case Shader::Standard::AlphaTest:
            return "if (texture2D(u_texture, v_texCoord).a * v_color.a <= u_threshold) discard;"
                   "gl_FragColor = v_color;";
        default: return "gl_FragColor = v_color;";
    }
}

auto& standardShaders() {
    static auto* instance = new std::array<std::unique_ptr<Shader>, static_cast<int>(Shader::Standard::Count)>;
    return *instance;
}

// The length is passed since a string_view need not end in a null. A failed compile shows up
// later, as a failed link. Deleting only marks the shader, which lives on while attached.
void attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

const Shader& Shader::get(Standard kind) {
    auto& shader = standardShaders()[static_cast<int>(kind)];
    // A shader that did not build fills its slot too, so it is not built and logged again until
    // unloadStandard.
    if (!shader)
        shader =
            std::make_unique<Shader>("standard", fmt::format("{}void main() {{ {} }}", kFragmentHead, bodyOf(kind)));
    return *shader;
}

void Shader::unloadStandard() {
    standardShaders() = {};
}

Shader::Shader(std::string_view name, std::string_view fragmentSource) : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, kVertexSource);
    attach(program_, GL_FRAGMENT_SHADER, fragmentSource);
    glBindAttribLocation(program_, kPosition, "a_position");
    glBindAttribLocation(program_, kTexCoord, "a_texCoord");
    glBindAttribLocation(program_, kColor, "a_color");
    glLinkProgram(program_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char reason[256] = {};
    glGetProgramInfoLog(program_, sizeof reason, nullptr, reason);
    Log::error("the shader {} does not build: {}", name, reason);
    // With `program_` at 0, isValid() is false and the destructor's delete does nothing.
    glDeleteProgram(std::exchange(program_, 0));
}

Shader::~Shader() {
    glDeleteProgram(program_);
}

void Shader::use(Size viewport) const {
    glUseProgram(program_);
    set("u_viewport", viewport);
}

// glUniform1f acts on the program in use, and ignores the location -1 of a uniform that the
// program lacks.
void Shader::set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program_, uniform), value);
}

void Shader::set(const char* uniform, Size value) const {
    glUniform2f(glGetUniformLocation(program_, uniform), value.width, value.height);
}

void Shader::drawTriangles(std::span<const Vertex> vertices) {
    setVertices(vertices);
    drawTriangles(0, vertices.size());
}

void Shader::setVertices(std::span<const Vertex> vertices) {
    for (const GLuint attribute : {kPosition, kTexCoord, kColor}) glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().position);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().texCoord);
    // Colour bytes are normalised: 255 reaches the shader as 1.0, and 51 as 0.2.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices.front().color);
}

// Both count vertices, not triangles: 6 and 3 draw the third triangle.
void Shader::drawTriangles(std::size_t first, std::size_t count) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}
