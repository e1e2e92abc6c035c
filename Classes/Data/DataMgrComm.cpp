/*
 * Forwards the calls to the DataMgr singleton, apart from the version fetch, which packs its two
 * time-outs, both in milliseconds, into one struct and calls a DataMgr function that needs no
 * instance.
 */
#include "Data/DataMgrComm.h"

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"

int DataMgrComm::getCommReqLimit() { return DataMgr::instance()->getCommReqLimit(); }

void DataMgrComm::setCommReqLimit(int rawLimit) {
    DataMgr::instance()->getTbFactor()->setCommReqLimit(rawLimit);
}

int DataMgrComm::getEventInfoVersion() { return DataMgr::instance()->getEventInfoVersion(); }

int DataMgrComm::fetchVersion(const std::string& baseUrl, const char* key, long connectTimeOutMs,
                              long totalTimeOutMs) {
    StaticDataTransfer::TimeOuts timeOuts;
    timeOuts.connectMs = connectTimeOutMs;
    timeOuts.totalMs = totalTimeOutMs;
    return DataMgr::getVersion(baseUrl, key, timeOuts);
}

void DataMgrComm::reset() { DataMgr::instance()->clear(); }
