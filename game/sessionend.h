#pragma once

// The end of the desktop session (log off, shut down) as the game sees it:
// whether it may ask the player first, and a way to refuse the end.
class SessionEnd
{
public:
    virtual ~SessionEnd() = default;

    // Whether the session lets the game show a window before it ends.
    virtual bool allowsInteraction() = 0;
    // Refuses the end: the session goes on.
    virtual void cancel() = 0;
};
