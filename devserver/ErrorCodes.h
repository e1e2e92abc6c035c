#pragma once
// The answer codes the game's client acts on.
namespace devserver {

constexpr int kSessionEndedCode = 401;         // whole answer: the session is gone
constexpr int kUpgradeCode = 1602;             // whole answer: the static data must be reloaded
constexpr int kDuplicatedSerialCode = 150001;  // result element: serial already seen
constexpr int kBadRequestStatus = 400;         // HTTP status of a body that breaks the envelope

}  // namespace devserver
