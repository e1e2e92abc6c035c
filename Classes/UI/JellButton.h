#pragma once
// The elastic button of every layout: an image item that squashes while pressed, bounces back on
// release, plays its press sound, may repeat its action while held, and can carry the tutorial finger.
//
// The menu's activation only marks the button: the release bounce calls the callback on the next frame,
// so a tap calls back once, one frame after the release, and a touch that leaves the button or is
// cancelled bounces it without calling anything.
#include <string>

#include "UI/IndicatorOwner.h"
#include "UI/LayoutLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/menu/MenuItemImage.h"

class JellButton : public engine::MenuItemImage, public engine::NodeLoaderListener, public IndicatorOwner {
public:
    static constexpr const char* kDefaultSound = "ui_button.mp3";
    static constexpr double kPressDuration = 0.066;
    static constexpr float kRepeatInterval = 0.1f;

    ENGINE_CREATE_FUNC(JellButton)
    // One image file for the normal, selected and disabled images.
    static JellButton* create(const std::string& imageFile, engine::Ref* target, engine::SEL_MenuHandler handler);

    // --- feel ---------------------------------------------------------------------------------------------------
    // Factor of the base scale while pressed.
    void setMinScale(float scale) { _minScale = scale; }
    float getMinScale() const { return _minScale; }
    // Factor of the base scale at the top of the release bounce.
    void setMaxScale(float scale) { _maxScale = scale; }
    float getMaxScale() const { return _maxScale; }
    // Factor on every press and bounce duration.
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    // Swings of the release bounce.
    void setElasticCnt(int count) { _elasticCount = count; }
    int getElasticCnt() const { return _elasticCount; }
    // Repeats the action every 0.1 s while held.
    void setAutoBtn(bool autoButton) { _autoButton = autoButton; }
    bool isAutoBtn() const { return _autoButton; }
    void setSoundName(const char* name) { _soundName = name ? name : ""; }
    const std::string& getSoundName() const { return _soundName; }
    // The scale the button rests at (the layout's).
    float getBaseScale() const { return _baseScale; }

    // --- menu protocol ------------------------------------------------------------------------------------------
    void selected() override;
    void unselected() override;
    void activate() override;
    // The repeat of an auto button while it is held.
    void update(float dt) override;

    // --- layout -------------------------------------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- scale --------------------------------------------------------------------------------------------------
    // The release bounce, then the marked activation on the next frame.
    virtual void highlight();
    virtual void revertScale();

protected:
    JellButton() = default;
    engine::Node* getIndicatorHost() override { return this; }

private:
    void runActivate();
    void chooseSound();
    // Around its centre, where it stood.
    static void centreImage(engine::Node* image);

    float _baseScale = 1.f;
    float _minScale = 0.9f;
    float _maxScale = 1.1f;
    int _elasticCount = 2;
    float _speed = 1.f;
    bool _autoButton = false;
    std::string _soundName;
    bool _activationPending = false;
};

// Makes the layout class "JellButton" and takes its feel from the layout: "min_scale", "max_scale",
// "speed" (floats), "elastic_cnt" and "auto_btn" (integers; "auto_btn" non-zero, or a true check, is on)
// and "sound" (also handed on to the image item's loader). Every other property goes to that loader.
class JellButtonLoader : public LayoutLoader<JellButton, engine::MenuItemImageLoader> {
public:
    ENGINE_CREATE_FUNC(JellButtonLoader)
    static JellButtonLoader* loader() { return create(); }

    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName, float value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int value,
                                 engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, engine::LayoutReader* reader) override;

protected:
    JellButtonLoader() = default;
};
