/*
 * Turns a level's solution text into a list of moves: the text is cut at spaces, each piece is cut
 * at commas, and the fields become two integers and a direction. A piece that can't be read ends
 * the whole read with a DataError, so a caller gets a complete solution or, for empty text,
 * nullopt, but not a partial list.
 */
#include "game/solutions/SolutionFactory.h"

#include "engine/Error.h"
#include "framework/data/Direction.h"

#include <charconv>
#include <vector>

namespace Game::Solutions {

namespace {

// Keeps empty pieces, so a doubled or trailing separator shows up: "3,0,N " cut at spaces gives
// "3,0,N" and an empty piece, which ToMove then rejects for having fewer than three fields.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(separator, start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::int32_t ParseCoordinate(const std::string& piece, const std::string& moveString)
{
    std::int32_t value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it can't use, so "3a" yields 3 without an error;
    // only comparing end with last rejects it.
    if (piece.empty() || error != std::errc() || end != last)
        throw Engine::DataError("Invalid solution move: \"" + moveString + "\"");
    return value;
}

} // namespace

std::optional<Solution> SolutionFactory::Create(const std::string& solutionString)
{
    if (solutionString.empty()) return std::nullopt;
    std::vector<SolutionMove> moves;
    for (const auto& piece : Split(solutionString, ' ')) moves.push_back(ToMove(piece));
    return Solution(std::move(moves));
}

SolutionMove SolutionFactory::ToMove(const std::string& moveString)
{
    auto pieces = Split(moveString, ',');
    if (pieces.size() < 3) throw Engine::DataError("Invalid solution move: \"" + moveString + "\"");
    auto x = ParseCoordinate(pieces[0], moveString);
    auto z = ParseCoordinate(pieces[1], moveString);
    try {
        return SolutionMove(x, z, Quillon::Data::Spatial::Direction::ForName(pieces[2]));
    } catch (const Engine::ProgrammingError& e) {
        // The level data is at fault, not the code: report it as bad input with the direction's own message.
        throw Engine::DataError(e.what());
    }
}

} // namespace Game::Solutions
