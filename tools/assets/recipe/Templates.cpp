/*
 * Rewrites entries that use templates, loops and conditions into plain ones by replacing text.
 * takeDefinitions has to run first, as it fills the map in which expand looks up words. expand
 * turns an entry into steps and calls itself on them until the first word is plain; the clauses
 * behind that word go through expandClause, which splices its results into the same entry. Names
 * are filled in from the outermost call or loop inwards, so a name that is still unknown stays in
 * the text for a later pass.
 */
#include "assets/recipe/Templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "assets/recipe/Numbers.h"

namespace assets {
namespace {

constexpr int kDeepestNesting = 40;
constexpr std::string_view kCallersClauses = "...";

// `opening` must point at a "(". The depth is back at 0 at its partner: in "(1+(2))", opening 0
// gives 6. Without a partner the result is npos.
size_t closingBracket(std::string_view text, size_t opening) {
    int depth = 0;
    for (size_t at = opening; at < text.size(); ++at) {
        depth += (text[at] == '(') - (text[at] == ')');
        if (depth == 0) return at;
    }
    return text.npos;
}

std::string fillInNames(std::string_view text, const Variables& variables) {
    std::string result;
    // Values go to `result` while the search goes on in `text`, so a "$" inside a value is not
    // looked up again in this pass.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        const bool isBraced = text.substr(dollar).starts_with("${");
        // Without braces a name is letters alone: "$i2" is the value of i and then a 2. For "$("
        // the name is empty, and the dollar is copied on for substitute to find.
        const size_t start = dollar + (isBraced ? 2 : 1);
        size_t end = start;
        while (end < text.size() && (isBraced ? text[end] != '}' : std::isalpha(text[end] & 0xFF) != 0)) ++end;
        const auto nameAndDigits = split(text.substr(start, end - start), ":");
        if (isBraced && end < text.size()) ++end;

        if (const auto found = variables.find(nameAndDigits[0]); found != variables.end()) {
            // "${i:3}" with 7 gives "007". The width is kept from going below 0, which fmt would
            // refuse.
            const int digits = nameAndDigits.size() > 1 ? std::atoi(nameAndDigits[1].c_str()) : 0;
            result += fmt::format("{}{:0>{}}", text.substr(0, dollar), found->second, std::max(digits, 0));
        } else {
            result += text.substr(0, end);
        }
        text.remove_prefix(end);
    }
    return result.append(text);
}

Entry substituteAll(Entry entry, const Variables& variables) {
    for (Clause& clause : entry) {
        // Words and values are filled in, but keys are not. The clause itself is passed along so
        // that an error names its origin.
        clause.word = substitute(clause.word, variables, clause);
        for (Token& token : clause.tokens) token.value = substitute(token.value, variables, clause);
    }
    return entry;
}

// "1..3,7" is 1, 2, 3 and 7.
std::vector<std::string> loopValues(const Clause& loop) {
    std::vector<std::string> values;
    for (const std::string& item : split(loop.tokens[0].value, ",")) {
        const auto ends = split(item, "..");
        // An item that is not a range is kept as text, so "red,blue" works too. A range whose end
        // lies before its start, such as "3..1", gives nothing.
        if (ends.size() != 2) {
            values.push_back(item);
            continue;
        }
        const Numbers numbers(loop);
        const long last = std::lround(numbers.evaluate(ends[1]));
        for (long value = std::lround(numbers.evaluate(ends[0])); value <= last; ++value)
            values.push_back(std::to_string(value));
    }
    return values;
}

bool isPrefix(const Clause& clause) {
    return clause.word == "for" || clause.word == "if" || clause.word == "unless";
}

// What an entry that starts with "for", "if" or "unless" stands for.
std::vector<Entry> applyPrefix(Entry entry) {
    // A copy, because entry[0] is overwritten below while the prefix is still being read.
    const Clause prefix = entry[0];
    if (prefix.tokens.size() < 2) prefix.fail("nothing follows");
    // The second token becomes the word and the rest its tokens: "for i=1..3 dot 5" leaves the
    // clause "dot 5".
    entry[0].word = prefix.tokens[1].value;
    entry[0].tokens.assign(prefix.tokens.begin() + 2, prefix.tokens.end());

    std::vector<Entry> entries;
    const Token& subject = prefix.tokens[0];
    if (prefix.word != "for") {
        // The test is on text: just "" and "0" count as false, while "0.0" holds.
        const bool holds = !subject.value.empty() && subject.value != "0";
        if (holds == (prefix.word == "if")) entries.push_back(entry);
        return entries;
    }
    if (subject.key.empty()) prefix.fail("write it as: for i=1..6");
    for (const std::string& value : loopValues(prefix)) {
        // Besides the value there is a count from 0: "for i=5,7" sets iIndex to 0 and then 1.
        const Variables variables{{subject.key, value}, {subject.key + "Index", std::to_string(entries.size())}};
        entries.push_back(substituteAll(entry, variables));
    }
    return entries;
}

// Puts the clauses that follow a call where its body has "...", or else at the end of each entry.
void insertCallersClauses(std::vector<Entry>& body, const Entry& call) {
    const auto isPlace = [](const Clause& clause) { return clause.word == kCallersClauses; };
    // Looked up over the whole body before the loop erases the places. If one entry has a place,
    // entries without one get nothing.
    const bool hasPlace = std::ranges::any_of(body, [&](auto& entry) { return std::ranges::any_of(entry, isPlace); });
    for (Entry& entry : body) {
        const auto place = std::find_if(entry.begin() + 1, entry.end(), isPlace);
        // erase returns the spot where "..." stood, so the caller's clauses land between its
        // neighbours.
        if (place != entry.end())
            entry.insert(entry.erase(place), call.begin() + 1, call.end());
        else if (!hasPlace)
            entry.insert(entry.end(), call.begin() + 1, call.end());
    }
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables, const Clause& place) {
    std::string result = fillInNames(text, variables);
    // Works from the last "$(" to the first, so that inner sums are numbers before the outer one
    // is read: "$(2*$(1+2))" becomes "$(2*3)" and then "6".
    for (size_t start = result.size(); start > 0 && (start = result.rfind("$(", start - 1)) != result.npos;) {
        const size_t end = closingBracket(result, start + 1);
        if (end == result.npos) place.fail("a bracket is not closed");
        const std::string sum = result.substr(start + 1, end - start);
        // A "$" left in the sum is a name not known yet, so the sum waits for a later pass. There
        // is no box here, which makes w, h and s fail. Adding 0.0 turns -0 into 0, which would
        // otherwise print as "-0".
        if (sum.find('$') == sum.npos)
            result.replace(start, end + 1 - start, fmt::format("{:g}", Numbers(place).evaluate(sum) + 0.0));
    }
    return result;
}

std::vector<Entry> Templates::takeDefinitions(const std::vector<Entry>& entries) {
    std::vector<Entry> others;
    Template* open = nullptr;
    for (const Entry& entry : entries) {
        const Clause& head = entry[0];
        if (head.word == "define") {
            // Leaves the loop with `open` still set, so the check below blames the definition that
            // was not ended.
            if (open) break;
            const auto [place, isNew] = templates_.emplace(head.argument(0, "name"), Template{head});
            if (!isNew) head.fail("is already defined at " + place->second.head.origin);
            open = &place->second;
            // Clauses behind the head, after a "|", form the body's first entry.
            if (entry.size() > 1) open->body.emplace_back(entry.begin() + 1, entry.end());
        } else if (open && head.word == "end") {
            open = nullptr;
        } else {
            (open ? open->body : others).push_back(entry);
        }
    }
    if (open) open->head.fail("\"end\" is missing at the margin");
    return others;
}

std::vector<Entry> Templates::instantiate(const Template& called, const Clause& call, std::vector<Token>& others) {
    const auto arguments = call.arguments();
    // The first token of the head is the template's name; the others are its parameters.
    const size_t parameterCount = called.head.tokens.size() - 1;
    if (arguments.size() > parameterCount) call.fail("has too many arguments");

    Variables variables;
    for (size_t index = 0; index < parameterCount; ++index) {
        const Token& parameter = called.head.tokens[index + 1];
        // "a" in the head has no key and must be given, while "b=2" has a key and so a default.
        const bool isRequired = parameter.key.empty();
        const std::string& name = isRequired ? parameter.value : parameter.key;
        // An option with the parameter's name beats the argument at its position, and the default
        // comes last. The default sees the parameters before it, so "define box a b=$a" works, but
        // b cannot be used in a's default.
        auto value = call.option(name);
        if (!value && index < arguments.size()) value = arguments[index];
        if (!value && isRequired) call.fail(fmt::format("the {} is missing", name));
        variables[name] = value ? *value : substitute(parameter.value, variables, call);
    }
    for (const Token& token : call.tokens)
        if (!token.key.empty() && !variables.contains(token.key)) others.push_back({token.key, token.value});

    std::vector<Entry> body;
    for (Entry entry : called.body) {
        // Puts the place of the call in front, before filling in values, so an error there already
        // reads like "file:9: in box". Nested calls lengthen the chain.
        for (Clause& clause : entry) clause.origin = fmt::format("{}: in {}", call.origin, call.word);
        body.push_back(substituteAll(std::move(entry), variables));
    }
    return body;
}

std::vector<Entry> Templates::expand(const Entry& entry, int depth) const {
    const Clause& head = entry[0];
    if (depth > kDeepestNesting) head.fail("a template calls itself");

    std::vector<Entry> steps;
    if (isPrefix(head)) {
        steps = applyPrefix(entry);
    } else if (const auto called = templates_.find(head.word); called != templates_.end()) {
        std::vector<Token> others;
        steps = instantiate(called->second, head, others);
        // Options that the template does not know go to the first clause of each entry in its
        // body, as if written there.
        for (Entry& step : steps) step[0].tokens.insert(step[0].tokens.end(), others.begin(), others.end());
        insertCallersClauses(steps, entry);
    } else {
        Entry plain{head};
        // Passes the depth on unchanged, so the head and its clauses draw on one limit against
        // endless calls.
        for (size_t index = 1; index < entry.size(); ++index) expandClause(entry[index], plain, depth);
        // With no variables this still works out sums that stood outside any template or loop.
        return {substituteAll(std::move(plain), {})};
    }

    std::vector<Entry> result;
    // A step may itself start with a call or a loop, so it is expanded again, one level deeper.
    for (const Entry& step : steps) std::ranges::move(expand(step, depth + 1), std::back_inserter(result));
    return result;
}

void Templates::expandClause(const Clause& clause, Entry& result, int depth) const {
    if (depth > kDeepestNesting) clause.fail("a template calls itself");

    std::vector<Entry> steps;
    std::vector<Token> others;
    if (isPrefix(clause))
        steps = applyPrefix({clause});
    else if (const auto called = templates_.find(clause.word); called != templates_.end())
        steps = instantiate(called->second, clause, others);
    else
        return result.push_back(clause);

    // Inside an entry there is no single head to take the unknown options, so the steps are put
    // between "group" with those options and "ungroup". A prefix leaves `others` empty and adds
    // neither.
    if (!others.empty()) result.push_back({clause.origin + ": in " + clause.word, "group", others});
    for (const Entry& step : steps)
        for (const Clause& inner : step) expandClause(inner, result, depth + 1);
    if (!others.empty()) result.push_back({clause.origin, "ungroup"});
}

}  // namespace assets
