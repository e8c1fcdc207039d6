#pragma once

// Bindings over the framing session the inspector edits: a field of the configuration or the
// sequence, and the current preset's options. Each read takes the session's value of the
// moment (registering the read with the running observation); each write changes the session
// only when the value differs, so the session notifies (and the stage, the draft and the undo
// step follow) exactly for real edits.

#include "framing/FramingSession.h"
#include "ui/controls/Binding.h"

namespace borealith::framing::inspector {

template <class T>
ui::Binding<T> configurationField(FramingSession* session, T framemodel::FrameConfiguration::*field)
{
    return {[session, field] { return session->configuration().*field; },
            [session, field](T value) {
                if (session->configuration().*field == value) return;
                session->editConfiguration([&](framemodel::FrameConfiguration& c) { c.*field = std::move(value); });
            }};
}

template <class T>
ui::Binding<T> sequenceField(FramingSession* session, T framemodel::SequenceConfiguration::*field)
{
    return {[session, field] { return session->sequence().*field; },
            [session, field](T value) {
                if (session->sequence().*field == value) return;
                session->editSequence([&](framemodel::SequenceConfiguration& s) { s.*field = std::move(value); });
            }};
}

// The whole configuration, for the template options editors.
inline ui::Binding<framemodel::FrameConfiguration> configurationBinding(FramingSession* session)
{
    return {[session] { return session->configuration(); },
            [session](framemodel::FrameConfiguration configuration) {
                if (configuration == session->configuration()) return;
                session->setConfiguration(std::move(configuration));
            }};
}

} // namespace borealith::framing::inspector
