#pragma once
// The server client's queue and cookie records.
#include <cstdint>
#include <string>

#include <json/value.h>

class Comm;
struct CommGrant;

// One queued request: the address it goes to and the action {"name", "data", "attachment", "login_id",
// "serial"}. The generation is the request queue's at queueing time: a queue emptied since then makes
// the request one of an old game.
struct _INPUT_DATA {
    std::string URL;
    Json::Value action;
    uint64_t generation = 0;
};

// One queued response: the element's data (with its own action's attachment), its handler and, for an
// answer that pays out or charges, how it finds its request.
struct _OUTPUT_DATA {
    using Handler = void (Comm::*)(Json::Value&);
    Json::Value data;
    Handler handler = nullptr;
    const CommGrant* grant = nullptr;
};

// The login cookie. Only the text goes out, as the Cookie header; domain and path are kept.
struct _HTTP_COOKIE {
    std::string text;
    std::string domain;
    std::string path = "/";
};
