#include "Gacha/GachaDraw.h"

GachaDraw::Outcome GachaDraw::buyToyDraw(const GachaInfo&, bool) { return Outcome::REFUSED; }
GachaDraw::Outcome GachaDraw::buyBlockDraw(const GachaInfo&) { return Outcome::REFUSED; }
bool GachaDraw::isCostAction(const Price& price) { return isCurrencyPrice(price, 1); }
int GachaDraw::shortfall(const Price& price) { return price.value; }
bool GachaDraw::isPending() { return false; }
