#include "exercise/exercise_matrix.h"

#include <algorithm>
#include <random>
#include <utility>

#include "exercise/exact_check.h"
#include "exercise/gives_away.h"
#include "exercise/matrix_and_adjugate.h"
#include "exercise/walk_start.h"

namespace {

// Once the adjugate is within c, one operation in this many may turn
// elements to 0; the others may not, which holds the walk at a higher
// density (at order 50 with b = c = 9, about 96 % against 92 %).
constexpr std::uint64_t LosingOperationsEvery = 8;

// A walk that has not bettered the best matrix in this many steps starts
// again from the start: a few walks otherwise stay caught among matrices
// with many 0s for the whole time (d = -12 with b = c = 9 at orders 7 to 10).
constexpr std::uint64_t RestartAfterSteps = 100000;

// The walk reads the clock once in this many steps.
constexpr std::uint64_t StepsPerReading = 256;

// Once every element is non-zero, the walk takes from 0 to this many steps
// times n^2 more among such matrices, so that draws differ, rather than
// stopping at the first, which at order 2 is mostly the same one.
constexpr int VaryingStepsPerElement = 4;

// When that matrix gives something away, the walk goes on as before for at
// most this many steps times n^2, until it stands on one with no element 0,
// within both bounds, that gives nothing away; past them the bounds are
// taken to leave no choice (a singular matrix of order 2 always has
// proportional rows), and the matrix that the varying steps ended on stays.
constexpr int DisguisingStepsPerElement = 1000;

// A matrix that the walk would return, and its adjugate.
struct Candidate {
    ExerciseMatrix matrix;
    std::vector<long long> adjugate;
};

// The random walk over matrices within b of determinant d, in phases: the
// start; random elementary operations that keep the adjugate's excess over
// c from growing, keeping the densest matrix within both bounds found, from
// the start again when it is stale; once every element is non-zero, the
// steps that vary it among such matrices; then, when it gives something
// away, the walk on to one that does not.
class Walk {
public:
    Walk(const ExerciseBounds &bounds, std::uint64_t seed, const ExerciseClock &clock);

    // Walks on until `until` on the clock, or until it has finished.
    void Until(ExerciseTime until);
    // Whether it has nothing more to do.
    bool Finished() const { return phase_ == Phase::Finished; }
    // What it would return now: the densest matrix found within both bounds,
    // then where the varying steps ended, then one that gives nothing away.
    // Nothing when it has found none within both bounds.
    std::optional<Candidate> Best() const;

private:
    enum class Phase { Starting, Densifying, Varying, Disguising, Finished };

    // Each phase: true when it handed over to another (the start again, for
    // a stale walk), false when the time ran out first.
    bool Start(ExerciseTime until);
    bool Densify(ExerciseTime until);
    bool Vary(ExerciseTime until);
    bool Disguise(ExerciseTime until);

    // Whether `until` has passed, read once in StepsPerReading calls.
    bool TimeIsUp(ExerciseTime until);
    // One random operation with multiplier ±1, done when the bounds allow;
    // while `densifying`, one in LosingOperationsEvery may turn elements to 0
    // (any while the adjugate breaks c). Returns whether it was done.
    bool TryRandomOperation(bool densifying);
    // Keeps the state when it is within both bounds and denser than the
    // best so far; returns whether it was.
    bool KeepIfDenser();
    // Keeps the state as the best so far, what Best() gives.
    void Keep();

    int n_;
    long long d_;
    long long b_;
    const ExerciseClock &clock_;
    MatrixAndAdjugate state_;
    std::mt19937_64 random_;
    std::uniform_int_distribution<int> index_;
    std::uniform_int_distribution<int> otherIndex_;
    Phase phase_ = Phase::Starting;
    std::uint64_t steps_ = 0;
    std::uint64_t staleSteps_ = 0;
    std::uint64_t stepsLeft_ = 0;
    std::vector<long long> bestMatrix_, bestAdjugate_;
    int bestNonZero_ = -1;
};

Walk::Walk(const ExerciseBounds &bounds, std::uint64_t seed, const ExerciseClock &clock)
    : n_(bounds.order)
    , d_(bounds.determinant)
    , b_(bounds.elementBound)
    , clock_(clock)
    , state_(bounds.order, bounds.adjugateBound)
    , random_(seed)
    , index_(0, bounds.order - 1)
    , otherIndex_(0, std::max(0, bounds.order - 2))
{
}

void Walk::Until(ExerciseTime until)
{
    bool handedOver = true;
    while (handedOver && phase_ != Phase::Finished) {
        switch (phase_) {
        case Phase::Starting:
            handedOver = Start(until);
            break;
        case Phase::Densifying:
            handedOver = Densify(until);
            break;
        case Phase::Varying:
            handedOver = Vary(until);
            break;
        case Phase::Disguising:
            handedOver = Disguise(until);
            break;
        case Phase::Finished:
            break;
        }
    }
}

std::optional<Candidate> Walk::Best() const
{
    if (bestNonZero_ < 0)
        return std::nullopt;
    return Candidate{ExerciseMatrix{.order = n_,
                                    .elements = std::vector<int>(bestMatrix_.begin(), bestMatrix_.end()),
                                    .determinant = 0,
                                    .adjugate = {}},
                     bestAdjugate_};
}

bool Walk::Start(ExerciseTime until)
{
    if (!StartWalk(state_, d_, b_, random_, clock_, until))
        return false;
    KeepIfDenser();
    staleSteps_ = 0;
    phase_ = n_ == 1 ? Phase::Finished : Phase::Densifying;
    return true;
}

bool Walk::Densify(ExerciseTime until)
{
    while (bestNonZero_ < n_ * n_) {
        if (++staleSteps_ > RestartAfterSteps) {
            phase_ = Phase::Starting;
            return true;
        }
        if (TimeIsUp(until))
            return false;
        if (TryRandomOperation(true) && KeepIfDenser())
            staleSteps_ = 0;
    }
    // The state is the densest: every step from here keeps it so.
    phase_ = Phase::Varying;
    stepsLeft_ = std::uniform_int_distribution<std::uint64_t>(0, VaryingStepsPerElement * n_ * n_)(random_);
    return true;
}

bool Walk::Vary(ExerciseTime until)
{
    for (; stepsLeft_ > 0; --stepsLeft_) {
        if (TimeIsUp(until))
            return false;
        TryRandomOperation(false);
    }
    Keep();
    phase_ = MatrixGivesAway(state_.Matrix(), static_cast<int>(d_)) ? Phase::Disguising : Phase::Finished;
    stepsLeft_ = static_cast<std::uint64_t>(DisguisingStepsPerElement * n_ * n_);
    return true;
}

bool Walk::Disguise(ExerciseTime until)
{
    for (; stepsLeft_ > 0; --stepsLeft_) {
        if (TimeIsUp(until))
            return false;
        if (TryRandomOperation(true) && state_.nonZero() == n_ * n_ && state_.excess() == 0
            && !MatrixGivesAway(state_.Matrix(), static_cast<int>(d_))) {
            Keep();
            break;
        }
    }
    phase_ = Phase::Finished;
    return true;
}

bool Walk::TimeIsUp(ExerciseTime until)
{
    return ++steps_ % StepsPerReading == 0 && clock_() >= until;
}

bool Walk::TryRandomOperation(bool densifying)
{
    const int i = index_(random_);
    int j = otherIndex_(random_);
    j += j >= i ? 1 : 0;
    const std::uint64_t coin = random_();
    const bool mayLose = densifying && (state_.excess() > 0 || (coin >> 2) % LosingOperationsEvery == 0);
    return state_.TryOperation(coin & 1, i, j, coin & 2 ? 1 : -1, b_, mayLose ? n_ : 0);
}

bool Walk::KeepIfDenser()
{
    if (state_.excess() != 0 || state_.nonZero() <= bestNonZero_)
        return false;
    Keep();
    return true;
}

void Walk::Keep()
{
    bestNonZero_ = state_.nonZero();
    bestMatrix_ = state_.matrix();
    bestAdjugate_ = state_.adjugate();
}

// `candidate` after the hooks' change, when the exact check proves it by
// `deadline`, with the determinant and the adjugate that the check proved.
std::optional<ExerciseMatrix> Proved(Candidate candidate, const ExerciseBounds &bounds, const ExerciseHooks &hooks,
                                     const ExactDeadline &deadline)
{
    if (hooks.beforeCheck)
        hooks.beforeCheck(candidate.matrix, candidate.adjugate);
    if (!ExactlyMeetsBy(candidate.matrix, candidate.adjugate, bounds, deadline))
        return std::nullopt;
    candidate.matrix.determinant = bounds.determinant;
    candidate.matrix.adjugate = std::move(candidate.adjugate);
    return std::move(candidate.matrix);
}

} // namespace

bool WithinExerciseRanges(const ExerciseBounds &bounds)
{
    return ExerciseOrders.Contains(bounds.order) && ExerciseDeterminants.Contains(bounds.determinant)
           && ExerciseElementBounds.Contains(bounds.elementBound)
           && ExerciseAdjugateBounds.Contains(bounds.adjugateBound);
}

bool ExerciseMatrixMayExist(const ExerciseBounds &bounds)
{
    // The adjugate's determinant is d^(n-1).
    return WithinExerciseRanges(bounds) && WithinHadamardBound(bounds.order, bounds.elementBound, bounds.determinant)
           && WithinHadamardBound(bounds.order, bounds.adjugateBound, bounds.determinant, bounds.order - 1);
}

std::optional<ExerciseMatrix> NewExerciseMatrix(const ExerciseBounds &bounds, std::uint64_t seed,
                                                std::chrono::milliseconds timeLimit)
{
    return NewExerciseMatrix(bounds, seed, timeLimit, ExerciseHooks{});
}

std::optional<ExerciseMatrix> NewExerciseMatrix(const ExerciseBounds &bounds, std::uint64_t seed,
                                                std::chrono::milliseconds timeLimit, const ExerciseHooks &hooks)
{
    const ExerciseClock clock = hooks.clock ? hooks.clock : [] { return std::chrono::steady_clock::now(); };
    const ExerciseTime began = clock();
    const ExactDeadline deadline{&clock, began + timeLimit};
    if (!ExerciseMatrixMayExist(bounds))
        return std::nullopt;

    // Half the time, then the exact check of the best so far, timed: the
    // rest of the walk leaves the final check twice that, and at least a
    // fifth of the limit, on a machine that may be slow or busy. A final
    // check that still runs out of time gives the matrix proved here.
    Walk walk(bounds, seed, clock);
    walk.Until(began + timeLimit / 2);
    std::optional<Candidate> halfway;
    std::optional<ExerciseMatrix> proved;
    ExerciseTime::duration reserve = timeLimit / 5;
    if (!walk.Finished() && (halfway = walk.Best())) {
        const ExerciseTime checkBegan = clock();
        proved = Proved(*halfway, bounds, hooks, deadline);
        reserve = std::max<ExerciseTime::duration>(2 * (clock() - checkBegan), reserve);
    }

    // The rest of the time, then the final check.
    walk.Until(deadline.at - reserve);
    std::optional<Candidate> last = walk.Best();
    if (!last)
        return std::nullopt;
    if (halfway && last->matrix.elements == halfway->matrix.elements)
        return proved;
    std::optional<ExerciseMatrix> matrix = Proved(std::move(*last), bounds, hooks, deadline);
    return matrix ? matrix : proved;
}
