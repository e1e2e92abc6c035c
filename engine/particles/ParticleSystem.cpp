#include "engine/particles/ParticleSystem.h"

#include <tinyxml2.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr const char* kBuiltInTextureKey = "/built-in/particle-white-2x2";

// Shared through the texture cache so that systems without a file texture can share a batch node; without
// a cache each system gets its own.
Texture2D* builtInTexture() {
    const std::vector<unsigned char> white(2 * 2 * 4, 255);
    Image image;
    image.initWithRawData(white.data(), 2, 2);
    if (TextureCache* cache = Director::getInstance()->getTextureCache()) {
        return cache->addImage(&image, kBuiltInTextureKey);
    }
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture || !texture->initWithImage(&image)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

// The value of a key of the property list's top dictionary when it is a string, else "".
std::string topLevelString(const tinyxml2::XMLElement* dict, const char* key) {
    for (const tinyxml2::XMLElement* element = dict->FirstChildElement("key"); element;
         element = element->NextSiblingElement("key")) {
        if (!element->GetText() || std::string(element->GetText()) != key) continue;
        const tinyxml2::XMLElement* value = element->NextSiblingElement();
        if (value && std::string(value->Name()) == "string" && value->GetText()) return value->GetText();
        return "";
    }
    return "";
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

ParticleSystem* ParticleSystem::create() {
    return make<ParticleSystem>([](ParticleSystem* system) { return system->init(); });
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return make<ParticleSystem>([&](ParticleSystem* system) { return system->initWithFile(plistFile); });
}

bool ParticleSystem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _texture = builtInTexture();
    return _texture != nullptr;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!init()) return false;
    _file = plistFile;
    return useTextureOfFile(plistFile);
}

// The texture is looked for beside the property list first, then through the search paths; a texture
// that cannot be loaded leaves the built-in one.
bool ParticleSystem::useTextureOfFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(plistFile);
    const std::string text = files->getStringFromFile(fullPath);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* dict = nullptr;
    if (!text.empty() && document.Parse(text.c_str(), text.size()) == tinyxml2::XML_SUCCESS) {
        const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
        dict = plist ? plist->FirstChildElement("dict") : nullptr;
    }
    if (!dict) {
        log("ParticleSystem: cannot read particle file \"%s\"", plistFile.c_str());
        return false;
    }
    const std::string textureName = topLevelString(dict, "textureFileName");
    if (textureName.empty()) return true;
    TextureCache* cache = Director::getInstance()->getTextureCache();
    const std::string beside = folderOf(fullPath) + textureName;
    Texture2D* texture = nullptr;
    if (cache) texture = cache->addImage(files->isFileExist(beside) ? beside : textureName);
    if (texture) {
        _texture = texture;
    } else {
        log("ParticleSystem: cannot load texture \"%s\" of \"%s\"; the built-in one stays", textureName.c_str(),
            plistFile.c_str());
    }
    return true;
}

void ParticleSystem::resetSystem() {
    _active = true;
    ++_resetCount;
}

void ParticleSystem::stopSystem() { _active = false; }

void ParticleSystem::setTexture(Texture2D* texture) {
    if (!texture) {
        log("ParticleSystem: no texture to set; the old one stays");
        return;
    }
    _texture = texture;
}

ParticleBatchNode* ParticleSystem::getBatchNode() const { return dynamic_cast<ParticleBatchNode*>(_parent); }

void ParticleSystem::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (renderer) renderer->addCommand(this, transform, drawnGlobalZOrder());
}

}  // namespace engine
