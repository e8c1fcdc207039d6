/*
 * Scores commands against a typed query, sorts the matches, and moves a selection index within the
 * resulting rows. rankedCommands asks matchScore about each command, and matchScore normalizes the
 * query itself, so callers pass the text as typed. Nothing is kept between calls.
 */
#include "shell/palette/PaletteRanking.h"

#include <QStringList>

#include <algorithm>

namespace borealith::shell {

namespace {

bool isTrimmed(QChar c)
{
    // Spaces and tabs only: line breaks stay part of the query.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// 4 for a title with the query as one of its words, 3 for one beginning with it, 2 for a word
// of it doing so, 1 for containing it.
std::optional<int> titleScore(const QString& q, const QString& text)
{
    const QString title = text.toLower();
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The checks run from strictest to loosest, so the first hit is the best score. For "Add
    // Frame", "fra" gives 2 and "ram" gives 1; "add frame" holds a space, so it cannot equal a
    // single word and gets 3.
    if (words.contains(q)) return 4;
    if (title.startsWith(q)) return 3;
    if (std::any_of(words.begin(), words.end(), [&](const QString& word) { return word.startsWith(q); })) return 2;
    if (title.contains(q)) return 1;
    return std::nullopt;
}

} // namespace

QString normalizedPaletteQuery(const QString& query)
{
    qsizetype begin = 0;
    qsizetype end = query.size();
    while (begin < end && isTrimmed(query[begin])) ++begin;
    while (end > begin && isTrimmed(query[end - 1])) --end;
    return query.mid(begin, end - begin).toLower();
}

std::optional<int> matchScore(const QString& query, const PaletteCommand& command, const PaletteTitleText& shownTitle)
{
    const QString q = normalizedPaletteQuery(query);
    if (q.isEmpty()) return 0;
    std::optional<int> score = titleScore(q, command.title);
    // An empty optional compares below any number, so a title that matches in one form only keeps
    // that form's score.
    if (shownTitle) score = std::max(score, titleScore(q, shownTitle(command.title)));
    if (score) return score;
    if (command.subtitle.toLower().contains(q)) return 1;
    // The query must occur as one run of text: "canvas infinity" is found in "grid canvas
    // infinity", "infinity grid" is not.
    if (command.keywords.toLower().contains(q)) return 1;
    return std::nullopt;
}

std::vector<PaletteCommand> rankedCommands(const std::vector<PaletteCommand>& commands, const QString& query,
                                           const PaletteTitleText& shownTitle)
{
    struct Entry {
        int score;
        std::size_t position;
    };
    std::vector<Entry> kept;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (const auto score = matchScore(query, commands[i], shownTitle)) kept.push_back({*score, i});
    // Entries start in list order and the sort is stable, which keeps ties, and with an empty
    // query the whole list, in that order.
    std::stable_sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    std::vector<PaletteCommand> ranked;
    ranked.reserve(kept.size());
    for (const Entry& entry : kept) ranked.push_back(commands[entry.position]);
    return ranked;
}

namespace PaletteSelection {

int movedDown(int selection, int count)
{
    return std::min(selection + 1, std::max(count - 1, 0));
}

int movedUp(int selection)
{
    return std::max(selection - 1, 0);
}

std::optional<int> submitted(int selection, int count)
{
    // The selection rests at 0 for an empty list; there 0 < 0 fails and nothing is run.
    if (selection >= 0 && selection < count) return selection;
    return std::nullopt;
}

} // namespace PaletteSelection

} // namespace borealith::shell
