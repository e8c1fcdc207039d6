/*
 * Holds a load's state as exactly one of four alternatives: progress, a retry count, an error text
 * or a plain marker without data. States are built through the named static functions, since the
 * converting constructor is private, and read through isTerminal() or by visiting value(). Two
 * states are equal when both the alternative and its data match.
 */
#pragma once

// What a resource broker records and publishes about one key: the progress of its load and
// the load's state.

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace borealith::imaging {

struct PhotoResourceProgress {
    std::int64_t completedUnitCount = 0;
    // Empty means no total was given, which is not the same as a total of 0.
    std::optional<std::int64_t> totalUnitCount;
    std::optional<QString> phase;

    friend bool operator==(const PhotoResourceProgress&, const PhotoResourceProgress&) = default;
};

class PhotoResourceLoadState {
public:
    struct Loading {
        PhotoResourceProgress progress;
        friend bool operator==(const Loading&, const Loading&) = default;
    };
    struct Retrying {
        int attempt = 0;
        int maxAttempts = 0;
        friend bool operator==(const Retrying&, const Retrying&) = default;
    };
    struct Failed {
        QString description;
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    // These markers carry no data and so share one alternative. isTerminal() excludes only idle,
    // so a marker added here counts as terminal unless that test changes too.
    enum class Plain { idle, loaded, cancelled, timedOut, negativeCached };

    static PhotoResourceLoadState loading(PhotoResourceProgress progress) { return {Loading{std::move(progress)}}; }
    static PhotoResourceLoadState retrying(int attempt, int maxAttempts) { return {Retrying{attempt, maxAttempts}}; }
    static PhotoResourceLoadState failed(QString description) { return {Failed{std::move(description)}}; }
    static PhotoResourceLoadState idle() { return {Plain::idle}; }
    static PhotoResourceLoadState loaded() { return {Plain::loaded}; }
    static PhotoResourceLoadState cancelled() { return {Plain::cancelled}; }
    static PhotoResourceLoadState timedOut() { return {Plain::timedOut}; }
    static PhotoResourceLoadState negativeCached() { return {Plain::negativeCached}; }

    // loaded, failed, cancelled, timedOut and negativeCached end a load's story.
    bool isTerminal() const
    {
        if (std::holds_alternative<Failed>(m_value)) return true;
        if (const auto* plain = std::get_if<Plain>(&m_value)) return *plain != Plain::idle;
        // Loading and Retrying end up here: more can still follow.
        return false;
    }

    const std::variant<Loading, Retrying, Failed, Plain>& value() const { return m_value; }

    friend bool operator==(const PhotoResourceLoadState&, const PhotoResourceLoadState&) = default;

private:
    // Not explicit on purpose of the factories' "return {…}", which would not compile with an
    // explicit constructor.
    PhotoResourceLoadState(std::variant<Loading, Retrying, Failed, Plain> value) : m_value(std::move(value)) {}
    std::variant<Loading, Retrying, Failed, Plain> m_value;
};

} // namespace borealith::imaging
