#include "platform/jni/LocalRefs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/jni/JavaObject.h"

namespace platform::jni {
namespace {

// The calling thread's references, one list per open frame (the first is the thread's own).
struct ThreadRefs {
    std::vector<std::vector<jobject>> frames{1};

    ~ThreadRefs() {
        for (auto& frame : frames) deleteAll(frame);
    }

    static void deleteAll(std::vector<jobject>& frame) {
        for (jobject reference : frame) delete reference;
        frame.clear();
    }
};

ThreadRefs& threadRefs() {
    thread_local ThreadRefs refs;
    return refs;
}

jobject makeHandle(std::shared_ptr<JavaObject> target) {
    if (dynamic_cast<JavaString*>(target.get())) return new _jstring(std::move(target));
    if (dynamic_cast<JavaClass*>(target.get())) return new _jclass(std::move(target));
    return new _jobject(std::move(target));
}

}  // namespace

jobject newLocalRef(std::shared_ptr<JavaObject> target) {
    if (!target) return nullptr;
    jobject reference = makeHandle(std::move(target));
    threadRefs().frames.back().push_back(reference);
    return reference;
}

jstring newLocalString(const std::string& text) {
    return static_cast<jstring>(newLocalRef(std::make_shared<JavaString>(text)));
}

jclass newLocalClass(const std::string& className) {
    return static_cast<jclass>(newLocalRef(std::make_shared<JavaClass>(className)));
}

bool deleteLocalRef(jobject reference) {
    if (!reference) return true;
    auto& frames = threadRefs().frames;
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
        const auto found = std::find(frame->begin(), frame->end(), reference);
        if (found == frame->end()) continue;
        frame->erase(found);
        delete reference;
        return true;
    }
    return false;
}

std::size_t localRefCount() {
    std::size_t count = 0;
    for (const auto& frame : threadRefs().frames) count += frame.size();
    return count;
}

LocalFrame::LocalFrame() { threadRefs().frames.emplace_back(); }

LocalFrame::~LocalFrame() {
    auto& frames = threadRefs().frames;
    ThreadRefs::deleteAll(frames.back());
    frames.pop_back();
}

}  // namespace platform::jni
