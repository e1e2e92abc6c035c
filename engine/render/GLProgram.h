#pragma once
// A shader program. Nothing is compiled: the sources are kept, linking succeeds (a test hook can make it
// fail), and uniform locations are small integers given in order of first request, stable for the
// program's life. Using the program and setting uniforms are recorded GL calls.
#include <map>
#include <string>

#include "engine/base/GLConstants.h"
#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"

namespace engine {

class GLProgram : public Ref {
public:
    enum VertexAttrib : GLuint {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2,
    };

    // Cache keys of the built-in programs.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";

    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    static constexpr const char* UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix";
    static constexpr const char* UNIFORM_NAME_SAMPLER0 = "u_texture0";
    static constexpr const char* UNIFORM_NAME_SAMPLER1 = "u_texture1";

    // Initialised, linked and with its uniforms updated; null when linking fails.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    // The files are found through the search paths; null when one cannot be read or linking fails.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    GLProgram();

    // Keeps the sources and binds the standard attributes to their indices.
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

    // --- attributes, link and use -------------------------------------------------------------------
    void bindAttribLocation(const std::string& attributeName, GLuint index);
    // -1 for an attribute never bound.
    GLint getAttribLocation(const std::string& attributeName) const;
    bool link();
    bool isLinked() const { return _linked; }
    // Gives the built-in uniforms (MVP matrix, samplers 0 and 1) their locations.
    void updateUniforms();
    void use();
    GLuint getProgram() const { return _program; }

    // --- uniforms -----------------------------------------------------------------------------------
    GLint getUniformLocation(const std::string& uniformName);
    void setUniformLocationWith1i(GLint location, GLint value);
    void setUniformLocationWith1f(GLint location, GLfloat value);
    void setUniformLocationWith2f(GLint location, GLfloat value0, GLfloat value1);
    void setUniformLocationWith3f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2);
    void setUniformLocationWith4f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2, GLfloat value3);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count);
    // Sets the MVP matrix from the transform (the stand-in's projection is the identity).
    void setUniformsForBuiltins(const Mat4& modelView = Mat4::identity());

    // --- test hook ------------------------------------------------------------------------------------
    // While set, every link fails.
    static void setLinkFailureForTesting(bool fail);

private:
    bool initSources(const std::string& vertexSource, const std::string& fragmentSource);

    GLuint _program;
    std::string _vertexSource;
    std::string _fragmentSource;
    std::map<std::string, GLuint> _attributes;
    std::map<std::string, GLint> _uniforms;  // name -> location, given in order of first request
    bool _linked = false;
};

}  // namespace engine
