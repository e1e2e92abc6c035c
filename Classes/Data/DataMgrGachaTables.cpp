// The gacha machines and tickets of the base data.
#include "Data/DataMgrGachaTables.h"

#include <algorithm>
#include <array>

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Gacha/GachaDataManager.h"
#include "Util/make_string.h"

namespace {

// The countries a machine can be limited to; every other one is "UNK".
std::string gachaCountry() {
    static const std::array<const char*, 5> known = {"KR", "JP", "TW", "TH", "HK"};
    const std::string code = EnvMgr::instance()->getCountryCode();
    const bool isKnown = std::any_of(known.begin(), known.end(), [&code](const char* each) { return code == each; });
    // "UNK" is then matched like any other code, so a row whose country_set lists "UNK" is offered
    // to players from outside the five countries.
    return isKnown ? code : "UNK";
}

// The type becomes 1 for "CURRENCY" and 2 for "ITEM", and the id is read for these two alone. With
// any other text, type and typeId keep the defaults of Price, while the value is still read.
Price readPrice(const Json::Value& price) {
    Price read;
    const std::string type = SafeJson::getString(price, "type");
    if (type == "CURRENCY" || type == "ITEM") {
        read.type = type == "CURRENCY" ? 1 : 2;
        read.typeId = SafeJson::getInt(price, "id");
    }
    read.value = SafeJson::getInt(price, "value");
    return read;
}

// The prize's amount and what it is; the ticket table's prizes carry nothing more.
GachaOutputInfo readProduct(const Json::Value& element) {
    // The type, id and value sit in the nested "product" object, but rare and order_seq belong to
    // the element around it.
    const Json::Value& product = SafeJson::member(element, "product");
    GachaOutputInfo output;
    output.outputType = SafeJson::getString(product, "type");
    output.outputId = SafeJson::getInt64(product, "id");
    output.value = SafeJson::getInt(product, "value");
    output.rare = SafeJson::getInt(element, "rare");
    output.order = SafeJson::getInt(element, "order_seq");
    return output;
}

GachaOutputInfo readPrize(const Json::Value& element) {
    GachaOutputInfo output = readProduct(element);
    output.probStr = SafeJson::getString(element, "prob_str");
    output.rank = SafeJson::getString(SafeJson::member(element, "product"), "rank");
    return output;
}

// Machines and tickets share this walk and differ just in the reader they pass for one prize. A
// prob_list that is not an array leaves the outputs empty, though is_check_get has already been
// taken.
template <class ReadOutput>
void readProbInfo(const Json::Value& row, GachaInfo& info, ReadOutput readOutput) {
    const Json::Value& probInfo = SafeJson::member(row, "prob_info");
    info.isCheckGet = SafeJson::getBool(probInfo, "is_check_get");
    const Json::Value& list = SafeJson::member(probInfo, "prob_list");
    if (!list.isArray()) return;
    for (const Json::Value& element : list) info.outputs.push_back(readOutput(element));
}

// The sort is stable, so records with equal order stay as the table had them: A, B, C with orders
// 2, 1, 2 come out as B, A, C.
template <class Record>
void sortByOrder(std::vector<Record>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.order < b.order; });
}

GachaInfo readGacha(const Json::Value& row) {
    GachaInfo info;
    info.name = SafeJson::getString(row, "name");
    info.typeName = SafeJson::getString(row, "gacha_type");
    info.type = GachaInfo::getGachaTypeFromStr(info.typeName);
    info.unlockLevel = SafeJson::getInt(row, "unlock_level");
    info.rewardCount = SafeJson::getInt(row, "reward_count");
    info.price = readPrice(SafeJson::member(row, "price"));
    info.ccb = SafeJson::getString(row, "ccb");
    info.gachaId = SafeJson::getInt(row, "gacha_id");
    info.order = SafeJson::getInt(row, "order_seq");
    info.tagCategory = SafeJson::getString(row, "tag_category");
    info.isEvent = SafeJson::getBool(row, "is_event");
    readProbInfo(row, info, readPrize);
    // Orders the prizes inside this one machine; the machines themselves are ordered in
    // setGachaList once the whole table is read.
    sortByOrder(info.outputs);
    return info;
}

// A ticket reuses GachaInfo, with gacha_ticket_id stored as gachaId and gacha_ticket_type as
// typeName. The enum type, price, reward count, order and tag category are not filled here, and
// the prizes keep their table order.
GachaTicketListInfo readTicket(const Json::Value& row) {
    GachaTicketListInfo ticket;
    GachaInfo& info = ticket.gacha;
    info.name = SafeJson::getString(row, "name");
    info.typeName = SafeJson::getString(row, "gacha_ticket_type");
    info.unlockLevel = SafeJson::getInt(row, "unlock_level");
    info.ccb = SafeJson::getString(row, "ccb");
    info.gachaId = SafeJson::getInt(row, "gacha_ticket_id");
    info.isEvent = SafeJson::getBool(row, "is_event");
    ticket.ticketNumber = SafeJson::getInt(row, "ticket_number");
    readProbInfo(row, info, readProduct);
    return ticket;
}

}  // namespace

// A row limits itself by naming countries: with no country_set, an empty one or one that is not an
// array, it is enabled everywhere.
bool DataMgr::checkGachaEnable(const Json::Value& row) const {
    const Json::Value& countries = SafeJson::member(row, "country_set");
    if (!countries.isArray() || countries.empty()) return true;
    const std::string country = gachaCountry();
    // The isString test must come first, because asString throws on an array or object element.
    return std::any_of(countries.begin(), countries.end(),
                       [&country](const Json::Value& each) { return each.isString() && each.asString() == country; });
}

void DataMgr::setGachaList(const Json::Value& table) {
    GameLog::info("DataMgr::setGachaList : %s", table.toStyledString().c_str());
    std::vector<GachaInfo>& infos = _gachaTables->gachaInfos;
    infos.clear();
    // A table that is not an array does not return early, since the manager below still has to let
    // go of pointers into the list just cleared.
    if (table.isArray()) {
        for (const Json::Value& row : table) {
            if (checkGachaEnable(row)) infos.push_back(readGacha(row));
        }
    }
    sortByOrder(infos);
    // Comes after the sort because sorting moves the records, and pointers taken earlier would
    // then lead to other machines.
    if (GachaDataManager* gachas = Singleton<GachaDataManager>::instance()) gachas->loadGachaInfos();
}

// Tickets that are enabled for the country stay in table order; nothing is sorted here and the
// gacha data manager is not reloaded.
void DataMgr::setGachaTicketListInfo(const Json::Value& table) {
    std::vector<GachaTicketListInfo>& tickets = _gachaTables->ticketInfos;
    tickets.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) {
        if (checkGachaEnable(row)) tickets.push_back(readTicket(row));
    }
}

const std::vector<GachaInfo>& DataMgr::getGachaInfos() const { return _gachaTables->gachaInfos; }

// The position counts the machines that are not events, in sorted order. With event, normal,
// event, normal, position 1 is the fourth record, and position 2 gives null.
const GachaInfo* DataMgr::getGachaInfo(int position) const {
    if (position < 0) return nullptr;
    int offered = 0;
    for (const GachaInfo& info : _gachaTables->gachaInfos) {
        if (info.isEvent) continue;
        // Compares before counting up, so the first machine that is not an event answers to
        // position 0.
        if (offered++ == position) return &info;
    }
    return nullptr;
}

// Leaves out events just as getGachaInfo(int) does, so the valid positions there run from 0 to
// this size minus 1.
int DataMgr::getGachaInfoSize() const {
    const std::vector<GachaInfo>& infos = _gachaTables->gachaInfos;
    return static_cast<int>(
        std::count_if(infos.begin(), infos.end(), [](const GachaInfo& info) { return !info.isEvent; }));
}

// Returns the first match in sorted order, or null. The pointer leads into the table's own vector
// and holds until the next setGachaList.
template <class Match>
const GachaInfo* DataMgr::findGacha(Match match) const {
    const std::vector<GachaInfo>& infos = _gachaTables->gachaInfos;
    const auto found = std::find_if(infos.begin(), infos.end(), match);
    return found == infos.end() ? nullptr : &*found;
}

const GachaInfo* DataMgr::getGachaInfoById(int gachaId) const {
    return findGacha([gachaId](const GachaInfo& info) { return info.gachaId == gachaId; });
}

const GachaInfo* DataMgr::getGachaInfoByType(const std::string& typeName) const {
    return findGacha([&typeName](const GachaInfo& info) { return info.typeName == typeName; });
}

// Names are compared through iequals, while the type names above must match exactly.
const GachaInfo* DataMgr::getGachaInfo(const std::string& name) const {
    return findGacha([&name](const GachaInfo& info) { return compare_string::iequals(info.name, name); });
}

// Looks through the prizes of each machine in turn. The "TOY" test is needed because outputId is a
// plain number whose meaning depends on outputType, so another kind of prize may carry the same
// id.
const GachaInfo* DataMgr::getGachaInfoByToyId(long toyId) const {
    return findGacha([toyId](const GachaInfo& info) {
        return std::any_of(info.outputs.begin(), info.outputs.end(), [toyId](const GachaOutputInfo& output) {
            return output.outputType == "TOY" && output.outputId == toyId;
        });
    });
}

// The ticket's id is in gacha.gachaId, where readTicket put it.
const GachaTicketListInfo* DataMgr::getGachaTickectListInfo(int ticketId) const {
    const std::vector<GachaTicketListInfo>& tickets = _gachaTables->ticketInfos;
    const auto found = std::find_if(tickets.begin(), tickets.end(), [ticketId](const GachaTicketListInfo& ticket) {
        return ticket.gacha.gachaId == ticketId;
    });
    return found == tickets.end() ? nullptr : &*found;
}
