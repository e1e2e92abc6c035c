#pragma once
// The one form of the town's mission toasts (daily missions, achievements, welcome missions): hidden
// until its turn, then one timeline of its layout, then gone. Toasts raised close together open one after
// another on one process-wide delay, DELAY seconds a toast, which each toast gives back when it goes.
// Main thread.
#include <string>

#include "UI/LayoutAnimated.h"
#include "engine/core/Layer.h"

class MissionToast : public engine::Layer, public LayoutAnimated {
public:
    static constexpr float DELAY = 1.5f;
    // How long the next toast to be scheduled waits before it shows.
    static float ms_delay;
    // The town goes with its toasts: the delay starts again from 0, and the toasts of before give
    // nothing back.
    static void resetDelay();

    // Hidden now; run after the current delay, which grows by DELAY.
    void delayOpen();
    // Shows the toast and plays its timeline, which closes it at its end. One that cannot show closes.
    virtual void run() = 0;
    // Gives the toast's delay back and removes it; from a timeline's completion, once that call returned.
    void close();

protected:
    MissionToast() = default;
    // A toast that goes without close gives its delay back.
    ~MissionToast() override;
    // Visible, the timeline played with close at its end; false, and closed, without the manager.
    bool playThenClose(const std::string& timeline);

private:
    void giveBackDelay();

    static int ms_delayGeneration;  // raised by resetDelay
    bool m_holdsDelay = false;
    int m_delayGeneration = 0;
    bool m_closing = false;
};
