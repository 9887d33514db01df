#pragma once

#include <string>

namespace eh {

// A linked GL program. Needs a current context; throws std::runtime_error with the compiler's log.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned id() const { return id_; }
    void Use() const;
    int Uniform(const char* name) const;  // -1 when the program has no such (active) uniform

private:
    unsigned id_ = 0;
};

}  // namespace eh
