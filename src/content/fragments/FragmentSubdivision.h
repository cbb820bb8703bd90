#pragma once

#include "content/fragments/ContentRecords.h"

namespace Tarvo {

class JsonFragmentSubdivision;
class SegmentContentFragment;

/// What one lane of one fragment carries: its path, a difficulty weight, a coin and a speeder. Pooled; its fragment
/// owns it.
class FragmentSubdivision final : public GameElement, public IFragmentSubdivision {
public:
    using GameElement::InitGameElement;
    /// The generator's; coin and speeder stay NONE until it sets them.
    void InitGameElement(const Handle<SegmentContentFragment>& parent, SubdivisionCorridor corridor, int difficulty,
                         SubdivisionPath path);
    /// A designer's, LEFT and RIGHT swapped when mirrored. It passes its fragment's moves on as its own.
    void InitGameElement(const Handle<SegmentContentFragment>& parent, const JsonFragmentSubdivision* json,
                         bool mirror);

    std::int64_t SegmentUID() const override;
    std::int64_t FragmentUID() const override;
    int FragmentIndex() const;
    Vec3 CentralPosition() const override;
    Vec3 LeftPosition() const override;
    Vec3 RightPosition() const override;
    Vec3 Forward() const override;
    SubdivisionCorridor Corridor() const override { return corridor; }
    int SubdivisionDifficulty() const override { return subdivisionDifficulty; }
    SubdivisionPath Path() const override { return path; }
    Tarvo::CoinType CoinType() const override { return coinType; }
    SegmentSpeederType SpeederType() const override { return speederType; }
    Handle<ISegmentTrapData> GetTrap() const override;
    Handle<SegmentTrapData> GetTrapMutable() const;
    bool IsEmpty() const { return coinType == Tarvo::CoinType::NONE && speederType == SegmentSpeederType::NONE; }
    void SetCoinType(Tarvo::CoinType type) { coinType = type; }
    void SetSpeedType(SegmentSpeederType type) { speederType = type; }

    /// A new record for the caller, path NONE; none before init.
    std::shared_ptr<JsonFragmentSubdivision> GetJsonObjectMutable();
    JsonObject* GetJsonObject() override;
    void Reset() override;
    void Dispose() override;

private:
    void redispatchEvent(std::string_view type, IEventData* data) { DispatchEvent(type, data); }

    SubdivisionCorridor corridor = SubdivisionCorridor::NONE;
    int subdivisionDifficulty = 0;
    SubdivisionPath path = SubdivisionPath::NONE;
    Tarvo::CoinType coinType = Tarvo::CoinType::NONE;
    SegmentSpeederType speederType = SegmentSpeederType::NONE;
    std::shared_ptr<JsonFragmentSubdivision> json;
    Handle<SegmentContentFragment> parentFragment;
};

using FragmentSubdivisionPool = RecordPool<FragmentSubdivision>;

} // namespace Tarvo
