#pragma once
#include <string>

namespace engine {

// A linked GL program of one vertex and one fragment shader. Needs a current GL context for its
// whole life.
class ShaderProgram {
public:
    // A program that failed to compile or link has id 0, and `error` says why.
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned id() const { return id_; }
    const std::string& error() const { return error_; }
    // The location of a uniform, -1 when the program has none of that name.
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
    std::string error_;
};

}  // namespace engine
