#include "Notice/NoticePopup.h"

#include "Frame/STR.h"
#include "Notice/NoticeInfo.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kPlaceholderImage = "dummy_blank.png";
constexpr ssize_t kImageCell = 0;
constexpr ssize_t kTextCell = 1;

// By its centre, its left edge on the cell's and its top `topSpace` below the cell's top.
void placeInCell(engine::Node* node, const engine::Size& cell, float topSpace) {
    const engine::Size& size = node->getContentSize();
    node->setPosition(engine::Vec2(size.width / 2, cell.height - size.height / 2 - topSpace));
}

}  // namespace

// --- the content list ------------------------------------------------------------------------------------

NoticePopupTableLayer::~NoticePopupTableLayer() { unscheduleUpdate(); }

// The two entries are made before the list asks for their sizes: a list of empty cells would show none.
void NoticePopupTableLayer::reloadData(NoticeInfo* banner) {
    if (!banner || !_tableView) return;
    _banner = banner;
    makeImage();
    makeText();
    _tableView->reloadData();
}

void NoticePopupTableLayer::setOnDidScroll(engine::CallFunc* call) {
    if (!call) return;
    _onDidScroll = call;
}

void NoticePopupTableLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    _tableView = engine::TableView::create(this, getContentSize());
    if (!_tableView) return;
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setDelegate(this);
    addChild(_tableView);
}

engine::Size NoticePopupTableLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return idx == kImageCell || idx == kTextCell ? _cellSizes[idx] : engine::Size::ZERO;
}

engine::TableViewCell* NoticePopupTableLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (!table) return nullptr;
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    engine::Node* content = idx == kImageCell ? static_cast<engine::Node*>(_image.get())
                            : idx == kTextCell ? static_cast<engine::Node*>(_text.get())
                                               : nullptr;
    // Made once: the entry goes to whichever cell the list hands out for its index.
    if (content && content->getParent() != cell) {
        content->removeFromParent();
        cell->addChild(content);
    }
    return cell;
}

void NoticePopupTableLayer::makeImage() {
    if (_image || _banner->detailImage.empty()) return;
    const bool arrived = NoticeInfo::isPictureThere(_banner->detailImage);
    _image = engine::Sprite::create(arrived ? _banner->detailImage : kPlaceholderImage);
    if (!_image) return;
    // The picture may still be on its way from the notice store's worker.
    if (!arrived) scheduleUpdate();
    placeImage();
}

void NoticePopupTableLayer::makeText() {
    if (_text) return;
    const std::string text = STR::getPopupText(_banner->detailImageTextLangId);
    _text = engine::Label::createWithSystemFont(text, _banner->detailFontName,
                                                static_cast<float>(_banner->detailFontSize),
                                                engine::Size(getContentSize().width, 0.f));
    if (!_text) return;
    _text->setTextColor(_banner->detailFontColor);
    _cellSizes[kTextCell] = engine::Size(getContentSize().width, _text->getContentSize().height + 2 * kTextSpace);
    placeInCell(_text.get(), _cellSizes[kTextCell], kTextSpace);
}

void NoticePopupTableLayer::placeImage() {
    _cellSizes[kImageCell] = engine::Size(getContentSize().width, _image->getContentSize().height + kImageTopSpace);
    placeInCell(_image.get(), _cellSizes[kImageCell], kImageTopSpace);
}

// The stored size takes effect at the next reload; the list is not laid out again here.
void NoticePopupTableLayer::update(float) {
    if (!_tableView || !_banner || !_image || !NoticeInfo::isPictureThere(_banner->detailImage)) return;
    // At its own size: the placeholder's would keep the picture at 4 points.
    CommonUtil::showPicture(_image.get(), _banner->detailImage);
    placeImage();
    unscheduleUpdate();
}

void NoticePopupTableLayer::scrollViewDidScroll(engine::ScrollView*) {
    if (_onDidScroll) _onDidScroll->execute();
}

// --- the popup -------------------------------------------------------------------------------------------

NoticePopup::~NoticePopup() = default;

NoticePopup* NoticePopup::createByCCB() {
    NoticePopup* popup = LayoutScreen::read<NoticePopup, NoticePopupLoader>(
        {{"NoticePopupTableLayer", NoticePopupTableLayerLoader::loader()}, {"ScrollBar", ScrollBarLoader::loader()}});
    if (popup) popup->connectScrollThumb();
    return popup;
}

void NoticePopup::connectScrollThumb() {
    if (!_scrollThumb) return;
    _scrollThumb->setAnimationManager(LayoutFile::animationManagerOf(_scrollThumb));
    _scrollThumb->setBody(_scrollBar);
    if (_tableLayer) _tableLayer->setOnDidScroll(_scrollThumb->followCall(_tableLayer->getTableView()));
}

bool NoticePopup::open() {
    if (!UILayerModal::open()) return false;
    if (!_tableLayer) return false;
    // The first refresh built the cells and learnt their sizes; this one lays the list out with them.
    refresh();
    runTimeline("open_event_detail");
    return true;
}

bool NoticePopup::close() { return UILayerModal::close(); }

void NoticePopup::refresh() {
    UILayerModal::refresh();
    if (!_tableLayer || !_banner) return;
    _tableLayer->reloadData(_banner);
    CommonUtil::setString(_lblTitle, STR::getPopupText(_banner->detailImageNameLangId));
    // The record's start, not its event period.
    CommonUtil::setString(_lblDate, TimeUtil::toTimeString(_banner->startTime, false));
}

void NoticePopup::onClose(engine::Ref*) {
    if (isOpen()) close();
}

bool NoticePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", _scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", _scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_date", _lblDate)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler NoticePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(NoticePopup::onClose)}});
}
