#pragma once
// The object that receives the platform SDK's Java callbacks (the natives of PennantCallback). The
// library entry installs one for the process's life; the receivers do nothing else without it. Engine
// thread only: the receivers re-post every operation here.
#include <string>

class Pennant_JNI {
public:
    // Null before install() and after uninstall().
    static Pennant_JNI* instance();
    static void install();
    static void uninstall();
    virtual ~Pennant_JNI() = default;

    // The other SDK's account signed in: the platform SDK takes it from here.
    void aosGenericLogin();
    // The provider token is never logged nor kept.
    void naverLogin(const std::string& loginType, const std::string& providerType);
    void naverLoginError(const std::string& message);
    void googleLogin(const std::string& loginType, const std::string& providerType);
    void googleLoginError(const std::string& message);
    // The activity logged the other SDK's account out.
    void pennant3rdPartyLogout();
    void pennantShowLanNotice();
};
