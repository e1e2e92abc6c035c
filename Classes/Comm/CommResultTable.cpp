/*
 * Gathers the rows of the feature tables and looks up, by the name of an answer element, the
 * handler and grant that belong to it. features() holds pointers to the tables, rowFor() builds an
 * index over their rows on its first call, and handlerFor() reads the handler out of the row
 * found. The index points into the rows instead of copying them, so the feature tables must stay
 * alive and unchanged after that first lookup.
 */
#include "Comm/CommResultTable.h"

#include <unordered_map>

#include "Comm/CommEvent.h"
#include "Comm/CommGlobalMessage.h"
#include "Comm/CommHome.h"
#include "Comm/CommLogin.h"
#include "Comm/CommMapObject.h"
#include "Comm/CommMiniGame.h"
#include "Comm/CommMission.h"
#include "Comm/CommProfile.h"
#include "Comm/CommPush.h"
#include "Comm/CommRanking.h"
#include "Comm/CommReview.h"
#include "Comm/CommShop.h"
#include "Comm/CommSocial.h"
#include "Comm/CommToy.h"
#include "Comm/CommTutorial.h"

const std::vector<const CommFeatureTable*>& CommResultTable::features() {
    static const std::vector<const CommFeatureTable*> tables = {
        &CommLogin::table(), &CommPush::table(), &CommProfile::table(), &CommHome::table(),
        &CommMapObject::table(), &CommToy::table(), &CommShop::table(), &CommMission::table(),
        &CommEvent::table(), &CommGlobalMessage::table(), &CommMiniGame::table(), &CommSocial::table(),
        &CommRanking::table(), &CommTutorial::table(), &CommReview::table(),
    };
    return tables;
}

const CommResultRow* CommResultTable::rowFor(const std::string& name) {
    // Built once from the rows; the first row of a name wins, as a scan in their order would find it.
    static const std::unordered_map<std::string, const CommResultRow*> byName = [] {
        std::unordered_map<std::string, const CommResultRow*> rows;
        // emplace leaves an existing key alone, so the order in features() decides which of two
        // equal names is kept.
        for (const CommFeatureTable* feature : features())
            for (const CommResultRow& row : feature->rows) rows.emplace(row.name, &row);
        return rows;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

_OUTPUT_DATA::Handler CommResultTable::handlerFor(const std::string& name) {
    const CommResultRow* row = rowFor(name);
    return row ? row->handler : nullptr;
}
