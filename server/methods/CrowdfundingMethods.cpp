// Projects and their supporters.
#include <algorithm>
#include <limits>

#include "server/methods/Methods.h"

namespace Server {
namespace {

using Project = CrowdfundingStrInfo;
using Support = CrowdfundingSupportInfo;

bool hasPassedReview(const Project& project) {
    return project.status != CrowdfundingStatus::Submitted && project.status != CrowdfundingStatus::Rejected;
}

// What people have given money for is never rewritten.
Reply submitProject(Store& store, const Call& call) {
    auto project = sentRecord<Project>(call, "crowdInfo", &Project::crowdfundingId, &Project::uid);
    if (!project) return Reply::refusal();
    const auto stored = store.projects.find(project->crowdfundingId);
    if (stored && (stored->uid != project->uid || hasPassedReview(*stored))) return Reply::refusal();
    project->status = CrowdfundingStatus::Submitted;
    project->money = 0;
    project->verdict = project->startTime = project->endTime = "";
    store.projects.put(*project);
    return Reply::done();
}

// A supporter's copy, whose money counts for nothing: a project's money grows only with its supports.
Reply updateProject(Store& store, const Call& call) {
    const auto sent = sentRecord<Project>(call, "crowdInfo", &Project::crowdfundingId);
    return Reply::doneIf(sent && store.projects.has(sent->crowdfundingId));
}

// hasPassedReview, for SQLite.
Reply listProjects(Store& store, const Call&) {
    static const auto kPassedReview = fmt::format("status NOT IN ({}, {})", toInt(CrowdfundingStatus::Submitted),
                                                  toInt(CrowdfundingStatus::Rejected));
    return json(store.projects.select({.condition = kPassedReview, .order = "arrival DESC"}));
}

Reply getProject(Store& store, const Call& call) {
    return json(store.projects.find(call.text("crowdfundingId")));
}

// Comes twice: when the support is paid, and when the app has acted on the project's outcome. Only a user supports,
// and only a project that is open for support.
Reply saveSupport(Store& store, const Call& call) {
    const auto support = sentRecord<Support>(call, "crowdSInfo", &Support::supportUid, &Support::crowdfundingId);
    if (!support) return Reply::refusal();
    if (store.supports.has(store.supports.keysOf(*support).id)) {
        if (support->result == 1) store.supports.put(*support);
        return Reply::done();
    }
    const auto project = store.projects.find(support->crowdfundingId);
    if (!project || project->status != CrowdfundingStatus::Funding || !store.users.has(support->supportUid))
        return Reply::refusal();
    store.supports.put(*support);
    store.projects.change(support->crowdfundingId, [](Project& project) {
        if (project.money < std::numeric_limits<int>::max()) ++project.money;
    });
    return Reply::done();
}

constexpr Method kMethods[] = {
    {Service::Story, "crowd", submitProject},
    {Service::Story, "updateCrowd", updateProject},
    {Service::Story, "getAllCrowd", listProjects},
    {Service::Story, "getCrowd", listOfUser<&Store::projects>},
    {Service::Story, "getCrowdStatus", getProject},
    {Service::Story, "crowdSupport", saveSupport},
    {Service::Story, "getCrowdSupport", listOfUser<&Store::supports>},
};

}  // namespace

std::span<const Method> crowdfundingMethods() {
    return kMethods;
}

}  // namespace Server
