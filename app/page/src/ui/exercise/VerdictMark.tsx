// The verdict of an answer, announced to assistive technology.
import { Match, Switch } from 'solid-js';
import type { Verdict } from '../../engine/checking';
import { Icon } from '../common/Icon';
import { typesetPowers } from '../common/unit-text';

/** Either a judged verdict or a prompt such as "Alege un răspuns." shown the same neutral way. */
export type ShownVerdict = Verdict | null | undefined;

export function VerdictMark(props: { verdict: ShownVerdict; id?: string }) {
  return (
    <span class="verdict" role="status" id={props.id}>
      <Switch>
        <Match when={props.verdict?.stare === 'corect' && props.verdict}>
          {(v) => (
            <span class="verdict-corect">
              <Icon name="bifa" /> corect
              {(v() as { echivalenta?: string }).echivalenta
                ? `: ${typesetPowers((v() as { echivalenta?: string }).echivalenta!)}`
                : ''}
            </span>
          )}
        </Match>
        <Match when={props.verdict?.stare === 'gresit'}>
          <span class="verdict-gresit">
            <Icon name="cruce" /> greșit
          </span>
        </Match>
        <Match when={props.verdict?.stare === 'invalid' && props.verdict}>
          {(v) => <span class="verdict-invalid">{(v() as { mesaj: string }).mesaj}</span>}
        </Match>
      </Switch>
    </span>
  );
}

/** The verdict in words, with its explanation, as a screen reader hears it. */
export function verdictAnnouncement(verdict: ShownVerdict): string {
  if (!verdict) return '';
  if (verdict.stare === 'corect') {
    const same = (verdict as { echivalenta?: string }).echivalenta;
    return same ? `Corect: ${typesetPowers(same)}` : 'Corect.';
  }
  if (verdict.stare === 'gresit') return verdict.diagnostic ? `Greșit. ${verdict.diagnostic}` : 'Greșit.';
  return (verdict as { mesaj: string }).mesaj;
}

/** The explanation under a wrong answer, when the checker has one. */
export function diagnosticOf(verdict: ShownVerdict): string | undefined {
  return verdict?.stare === 'gresit' ? verdict.diagnostic : undefined;
}
