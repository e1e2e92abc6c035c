/*
 * Models a shader program without compiling it: the sources are stored, and attribute and uniform
 * locations live in maps. The create functions run initialise, link and updateUniforms in that
 * order and return null if either of the first two fails. Use and uniform setters are passed on to
 * the GL functions, which log them.
 */
#include "engine/render/GLProgram.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GL.h"

namespace engine {

namespace {
// Shared by all programs and kept until set back.
bool failLinks = false;

// Program names are never reused, so a stale name never matches a new program.
GLuint nextProgramName() {
    static GLuint lastName = 0;
    // Counting starts at 1, since GL takes 0 to mean no program. A program that fails to
    // initialise or link still uses up its name.
    return ++lastName;
}

template <class Initialiser>
GLProgram* makeProgram(Initialiser initialise) {
    auto* program = new (std::nothrow) GLProgram();
    // The checks stop at the first failure, so link does not run on a program without sources.
    if (program && initialise(program) && program->link()) {
        program->updateUniforms();
        program->autorelease();
        return program;
    }
    // Reached on failure only, before autorelease has been called, so the object can be deleted
    // directly. Deleting null is harmless.
    delete program;
    return nullptr;
}
}  // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    return makeProgram([&](GLProgram* program) { return program->initWithByteArrays(vertexSource, fragmentSource); });
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    return makeProgram([&](GLProgram* program) { return program->initWithFilenames(vertexFile, fragmentFile); });
}

GLProgram::GLProgram() : _program(nextProgramName()) {}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    // Null becomes empty text because building a std::string from a null pointer is undefined.
    return initSources(vertexSource ? vertexSource : "", fragmentSource ? fragmentSource : "");
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    // Both files are checked before either is read, so a missing one leaves the stored sources
    // unchanged. Only the first missing file is logged.
    for (const std::string* file : {&vertexFile, &fragmentFile}) {
        if (!files->isFileExist(*file)) {
            log("GLProgram: cannot read shader file \"%s\"", file->c_str());
            return false;
        }
    }
    return initSources(files->getStringFromFile(vertexFile), files->getStringFromFile(fragmentFile));
}

bool GLProgram::initSources(const std::string& vertexSource, const std::string& fragmentSource) {
    _vertexSource = vertexSource;
    _fragmentSource = fragmentSource;
    // These fixed slots overwrite earlier bindings of the same three names.
    bindAttribLocation(ATTRIBUTE_NAME_POSITION, VERTEX_ATTRIB_POSITION);
    bindAttribLocation(ATTRIBUTE_NAME_COLOR, VERTEX_ATTRIB_COLOR);
    bindAttribLocation(ATTRIBUTE_NAME_TEX_COORD, VERTEX_ATTRIB_TEX_COORD);
    return true;
}

// --- attributes, link and use ----------------------------------------------------------------------

void GLProgram::bindAttribLocation(const std::string& attributeName, GLuint index) {
    // Shows in getAttribLocation at once, without another link.
    _attributes[attributeName] = index;
}

GLint GLProgram::getAttribLocation(const std::string& attributeName) const {
    const auto found = _attributes.find(attributeName);
    // As in GL, -1 means the name is not bound; the sources are not searched for it.
    return found == _attributes.end() ? -1 : static_cast<GLint>(found->second);
}

bool GLProgram::link() {
    // While the switch is on, both create functions return null.
    if (failLinks) {
        log("GLProgram: cannot link program %u", _program);
        _linked = false;
        return false;
    }
    _linked = true;
    return true;
}

void GLProgram::updateUniforms() {
    // Asking for a name is what assigns its location. On a new program the matrix comes first and
    // so gets 0, the same in each program made by the create functions.
    for (const char* name : {UNIFORM_NAME_MVP_MATRIX, UNIFORM_NAME_SAMPLER0, UNIFORM_NAME_SAMPLER1}) {
        getUniformLocation(name);
    }
}

void GLProgram::use() { GL::useProgram(_program); }

// --- uniforms -----------------------------------------------------------------------------------------

GLint GLProgram::getUniformLocation(const std::string& uniformName) {
    const auto found = _uniforms.find(uniformName);
    if (found != _uniforms.end()) return found->second;
    // The next free number is the count of names so far: with three known, a new name gets 3.
    // Entries must not be removed, or two names could share a location. Unlike real GL, a name
    // absent from the sources gets a location too, not -1.
    const GLint location = static_cast<GLint>(_uniforms.size());
    _uniforms.emplace(uniformName, location);
    return location;
}

// Like the setters below, this does not select the program. GL applies a uniform to the program in
// use, so use() comes first.
void GLProgram::setUniformLocationWith1i(GLint location, GLint value) { glUniform1i(location, value); }

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat value) { glUniform1f(location, value); }

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat value0, GLfloat value1) {
    glUniform2f(location, value0, value1);
}

void GLProgram::setUniformLocationWith3f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2) {
    glUniform3f(location, value0, value1, value2);
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2,
                                         GLfloat value3) {
    glUniform4f(location, value0, value1, value2, value3);
}

void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count) {
    // GL takes the count before the pointer, the reverse of this method. matrices must hold count
    // * 16 floats, sent untransposed.
    glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    // The matrix is sent as given; nothing is multiplied into it here.
    setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_MVP_MATRIX), modelView.m, 1);
}

// Affects later calls of link; programs already linked stay so.
void GLProgram::setLinkFailureForTesting(bool fail) { failLinks = fail; }

}  // namespace engine
